// Plane entities seen as polygons for the kernel's polygon cutter: the
// outline of a drawing plane as coordinates, and the pieces and chords it
// makes stored back as the drawing's next planes, points and lines, each
// with its undo record.
#include "solids/plane_polygons.h"

#include "database/entities.h"
#include "database/point_operations.h"
#include "database/point_store.h"
#include "display/plane_words.h"

namespace {
// Points within 0.01 of an existing point become that point.
constexpr double kMergeTolerance = -0.01;
// Store_Plane_Record with this kind keeps the loaded record's attributes.
constexpr int kLoadedAttributes = -1;
constexpr int kNoClose = 1;

int storedPoint(double x, double y, double z) {
  int number = 0;
  Store_Point(x, y, z, number, kMergeTolerance);
  return number;
}
}  // namespace

void Load_Plane_Polygon(int plane, std::vector<double>& points, int& count) {
  points.clear();
  count = 0;
  int words = 0, listed = 0;
  Get_Plane_Points(plane, words, listed, kNoClose);
  const std::vector<int>& numbers = Plane_Word_Lists.points;
  if (listed > 1 && numbers[listed] == numbers[1]) --listed;
  for (int i = 1; i <= listed; ++i) {
    double x = 0, y = 0, z = 0;
    Get_Point_Xyz(numbers[i], x, y, z);
    points.insert(points.end(), {x, y, z});
  }
  count = listed;
  // The pieces stored next take this plane's attributes.
  Load_Plane(plane);
}

void Get_Plane_Polygon_Coords(int plane, std::vector<double>& points, int& count) {
  Load_Plane_Polygon(plane, points, count);
}

void Store_Polygon_As_Plane(const std::vector<double>& points, int count, int& plane) {
  plane = 0;
  if (count < 3 || points.size() < static_cast<std::size_t>(3 * count)) return;
  std::vector<int> words;
  for (int i = 0; i < count; ++i)
    words.push_back(storedPoint(points[3 * i], points[3 * i + 1], points[3 * i + 2]));
  words.push_back(words.front());
  Store_Plane_Record(words.data(), static_cast<int>(words.size()), 0, 0, plane, kLoadedAttributes);
}

void Store_Segment_As_Line(const double* start, const double* end, int& line) {
  line = 0;
  const int ends[2] = {storedPoint(start[0], start[1], start[2]),
                       storedPoint(end[0], end[1], end[2])};
  int status = 0;
  Add_Line(ends, line, status);
  if (status != 0) line = 0;
}

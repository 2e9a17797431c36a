#include <map>

#include "base/pending.h"
#include "solids/plane_polygons.h"

// The plane and line stores of the surfaces are not built yet: planes stored
// here are kept in memory, numbered from 1, so that a plane stored can be
// loaded again; lines are only counted.
namespace {
std::map<int, std::vector<double>> planes;
int lastLine = 0;
}  // namespace

void Load_Plane_Polygon(int plane, std::vector<double>& points, int& count) {
  YV_PENDING();
  const auto found = planes.find(plane);
  points = found == planes.end() ? std::vector<double>{} : found->second;
  count = static_cast<int>(points.size() / 3);
}

void Store_Polygon_As_Plane(const std::vector<double>& points, int count, int& plane) {
  YV_PENDING();
  plane = planes.empty() ? 1 : planes.rbegin()->first + 1;
  planes[plane].assign(points.begin(), points.begin() + 3 * count);
}

void Store_Segment_As_Line(const double* /*start*/, const double* /*end*/, int& line) {
  YV_PENDING();
  line = ++lastLine;
}

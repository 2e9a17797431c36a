#include "attributes/macro_drawing.h"

#include <array>
#include <cmath>

#include "attributes/macro_run_state.h"
#include "attributes/variable_table.h"
#include "commands/circle_storing.h"
#include "console/prompt_line.h"
#include "database/point_operations.h"

namespace yv::macro {
namespace {

using Point = std::array<double, 3>;

// Circle points merge with existing points this close (a 4-byte real, as
// the circle command stores it).
constexpr float kCirclePointTolerance = 0.01f;
constexpr double kFullRatio = 10000.0;
constexpr int kOutsideMessage = 60;

// The macro point whose first coordinate is value `first` (from 1) of the
// list: a pair in 2D (z 0), a triple in 3D.
Point listPoint(int first) {
  const Macro_Run_State_Record& r = Macro_Run_State;
  const auto at = [&](int k) { return r.Value_List[static_cast<std::size_t>(k - 1)]; };
  return {at(first), at(first + 1), r.dimension == 3 ? at(first + 2) : 0.0};
}

Point placed(Point p) {
  placePoint(p[0], p[1], p[2]);
  return p;
}

// A position the drawing can hold: finite, within the range of typed values.
bool placeable(const Point& p) {
  for (double c : p)
    if (!(std::fabs(c) <= yv::variables::kHighestInput)) return false;
  return true;
}

bool refused() {
  Show_Message(kOutsideMessage);
  return false;
}

// The axis ratio word: 10000 for a circle, else the ratio's nearest
// whole number of ten-thousandths, at most 10000 (a value that is no
// number counts as a circle).
int ratioWord(double ratio) {
  const double word = std::round(std::fabs(ratio) * kFullRatio);
  return word >= 0.0 && word <= kFullRatio ? static_cast<int>(word) : static_cast<int>(kFullRatio);
}

// Two placed points the point store would take as one.
bool sameSpot(const Point& a, const Point& b) {
  for (int k = 0; k < 3; ++k)
    if (std::fabs(a[static_cast<std::size_t>(k)] - b[static_cast<std::size_t>(k)]) >
        kCirclePointTolerance)
      return false;
  return true;
}

}  // namespace

bool drawLines(int count) {
  Macro_Run_State_Record& r = Macro_Run_State;
  const int d = r.dimension;
  // 2D: 2 or 3 values are one point, 4 or more two; 3D: exactly 3 are one.
  const bool onePoint = d == 2 ? count < 4 : count == 3;
  const Point from = placed(onePoint ? listPoint(d + 1) : listPoint(1));
  const Point to = placed(onePoint ? listPoint(1) : listPoint(d + 1));
  if (!placeable(from) || !placeable(to)) return refused();
  int line = 0, status = 0;
  Add_Line_By_Coordinates(from[0], from[1], from[2], to[0], to[1], to[2], line, status);
  if (!onePoint) return true;
  // The new point is where the next one-point line starts.
  for (int k = 0; k < d; ++k)
    r.Value_List[static_cast<std::size_t>(d + k)] = r.Value_List[static_cast<std::size_t>(k)];
  return true;
}

bool drawCircle(int count) {
  const Macro_Run_State_Record& r = Macro_Run_State;
  const int d = r.dimension;
  // Points 3 (the end) and 4 (the second axis point) when given; the start
  // point stands for each that is not.
  const bool given[4] = {true, true, count >= 3 * d, count >= 4 * d};
  Point points[4];
  for (int i = 0; i < 4; ++i) {
    points[i] = placed(listPoint(i * d + 1));
    if (given[i] && !placeable(points[i])) return refused();
  }
  int numbers[4] = {};
  for (int i = 0; i < 4; ++i) {
    // The circle service makes the whole circle of end point 0; an end on
    // the start (as Create Macro Symbol File writes full circles) is that
    // circle, not an arc that sweeps nothing.
    if (i == 2 && (!given[i] || sameSpot(points[2], points[1]))) {
      numbers[i] = 0;
      continue;
    }
    if (!given[i]) {
      numbers[i] = numbers[1];
      continue;
    }
    Point& p = points[i];
    Store_Point(p[0], p[1], p[2], numbers[i], kCirclePointTolerance);
    if (numbers[i] == 0) return true;  // the point store is full, and has said so
  }
  const bool hasRatio = count >= 4 * d + 1;
  const int ratio = hasRatio ? ratioWord(r.Value_List[static_cast<std::size_t>(4 * d)])
                             : static_cast<int>(kFullRatio);
  int segments = 0, circle = 0;
  Add_Arc_Centre_Ends(numbers[0], numbers[1], numbers[2], numbers[3], 0, segments, ratio, circle,
                      0);
  return true;
}

}  // namespace yv::macro

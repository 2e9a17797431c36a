// A plane's outline in the shared point list, carried into the view so that
// the pick can be tested against it as drawn.
#include <algorithm>

#include "database/nearest_entities.h"
#include "display/plane_points.h"
#include "geometry/view_projection.h"

namespace {
constexpr double kSeparatorBelow = -1e18;  // rows with x below this part outlines
}

void Outline_To_View(int count) {
  const int rows = std::min(count, yv::plane_points::kRows);
  double* xyz = Plane_Points_Common.xyz.data();
  for (int r = 1; r <= rows; ++r) {
    double* p = xyz + 3 * r;
    if (p[0] < kSeparatorBelow) continue;
    View_Transform_Point(p[0], p[1], p[2]);
  }
}

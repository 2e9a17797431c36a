#include "solids/arc_piece_words.h"

#include <cmath>

#include "database/entities.h"
#include "database/point_operations.h"
#include "display/curve_words.h"
#include "display/view_points.h"

namespace yv {
namespace {

constexpr double kRoundRatio = 1e-5;          // axis ratio this near 1: a true circle
constexpr double kSameStart = 1e-8;           // the point before the arc is its start
constexpr double kNewPointTolerance = -0.01;  // always a new point

void viewPoint(int n, double* uv) {
  view_points::storedPointInView(n, uv[0], uv[1]);
  uv[2] = 0;
}

}  // namespace

std::vector<int> arcPieceWords(int before, int end, int c) {
  int centre = 0, start = 0, arcEnd = 0, axis = 0, spare = 0;
  double ratio = 0;
  Get_Circle_Points(c, centre, start, arcEnd, axis, spare, ratio);
  if (view_points::threeD() || std::fabs(ratio - 1.0) > kRoundRatio) return {-end, c};
  double s[3], e[3], m[3], at[3], mid[3];
  viewPoint(start, s);
  viewPoint(arcEnd, e);
  viewPoint(centre, m);
  viewPoint(before, at);
  int full = 0, code = 0;
  Arc_Bulge_Code(s, e, m, full, mid, code);
  // Walked from its end, the arc turns the other way.
  if (std::hypot(at[0] - s[0], at[1] - s[1]) > kSameStart) code = -code;
  const int word = kArcCodeBase + code;
  if (full == 0) return {-end, word};
  // The point halfway round: opposite the start across the centre (the
  // bulge code's own middle point lies on the start of a whole turn).
  double mx = 2.0 * m[0] - s[0], my = 2.0 * m[1] - s[1];
  int middle = 0;
  Store_Point(mx, my, 0.0, middle, kNewPointTolerance);
  return {-middle, word, middle, -end, word};
}

}  // namespace yv

// The segment test of the line search, shared with the edge-on circle test.
#include <cmath>

#include "database/nearest_entities.h"
#include "geometry/drawing_scale.h"

namespace {
constexpr double kDegenerateLength = 1.0e-40;
}

double yv::nearest::segmentDistance2(double u, double v, double x1, double y1, double x2, double y2,
                                     double r) {
  if (std::fmax(x1, x2) < u - r || std::fmin(x1, x2) > u + r) return -1.0;
  if (std::fmax(y1, y2) < v - r || std::fmin(y1, y2) > v + r) return -1.0;
  const double a = x1 - x2, b = y2 - y1;
  // The foot of the perpendicular must fall on the segment along its
  // dominant axis.
  if (std::fabs(b) <= std::fabs(a)) {
    if (u < std::fmin(x1, x2) || u > std::fmax(x1, x2)) return -1.0;
  } else if (v < std::fmin(y1, y2) || v > std::fmax(y1, y2)) {
    return -1.0;
  }
  const double n2 = a * a + b * b;
  if (n2 < kDegenerateLength) return (u - x1) * (u - x1) + (v - y1) * (v - y1);
  const double c = -(a * y1 + b * x1);
  const double e = a * v + b * u + c;
  return e * e / n2;
}

void Near_Segment_Test(double u, double v, double x1, double y1, double x2, double y2, int& hit) {
  const double r = 2.0 * Drawing_Scale_Common.displaySize;
  const double d2 = yv::nearest::segmentDistance2(u, v, x1, y1, x2, y2, r);
  hit = d2 >= 0.0 && d2 < r * r ? 1 : 0;
}

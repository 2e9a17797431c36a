/*
 * Measures directions from +y and tests whether points coincide, using fixed tolerances in the
 * units of the coordinates.
 */
#include "geometry/segment_angle.h"

#include <cmath>
#include <numbers>

namespace {
constexpr double kVertical = 0.001;
constexpr double kCoincide = 0.01;
}  // namespace

double Segment_Angle_2D(double x1, double y1, double x2, double y2) {
  const double dx = x2 - x1, dy = y2 - y1;
  const double pi = std::numbers::pi;
  if (dx == 0.0 && dy == 0.0) return 0.0;
  if (std::fabs(dx) <= kVertical) return dy > 0.0 ? 0.0 : pi;
  const double a = std::asin(dy / std::hypot(dx, dy));
  // The sign of dx picks the half turn: (1, 1) gives pi/4 + 3 pi/2 = 7 pi/4, (-1, 1) gives pi/4.
  return dx > 0.0 ? a + 1.5 * pi : 0.5 * pi - a;
}

bool Points_Coincide_2D(double x1, double y1, double x2, double y2) {
  return std::hypot(x2 - x1, y2 - y1) < kCoincide;
}

#include "base/angles.h"

#include <cmath>
#include <numbers>

namespace {
constexpr double kPi = std::numbers::pi;
constexpr double kTwoPi = 2.0 * std::numbers::pi;
constexpr double kAxisTolerance = 1e-6;
constexpr double kCoefficientTolerance = 1e-5;
constexpr int kMaxWrapSteps = 4;

double intoOpenTwoPi(double angle) {
  if (angle <= -kTwoPi) angle += kTwoPi;
  if (angle >= kTwoPi) angle -= kTwoPi;
  return angle;
}
}  // namespace

double angleOf(double x1, double y1, double x2, double y2) {
  const double dx = x2 - x1, dy = y2 - y1;
  if (std::fabs(dx) < kAxisTolerance) return dy >= 0 ? kPi / 2 : -kPi / 2;
  if (std::fabs(dy) >= kAxisTolerance) return std::atan(dy / dx) + (dx < 0 ? kPi : 0.0);
  return dx >= 0 ? 0.0 : kPi;
}

double sweepAngle(double x1, double y1, double x2, double y2, double cx, double cy) {
  const double a1 = intoOpenTwoPi(angleOf(cx, cy, x1, y1));
  const double a2 = intoOpenTwoPi(angleOf(cx, cy, x2, y2));
  double d = intoOpenTwoPi(a2 - a1);
  if (d < 0) d += kTwoPi;
  return d == 0.0 ? kTwoPi : d;
}

double wrap360(double degrees) {
  if (degrees >= 360.0) degrees -= 360.0;
  if (degrees <= -360.0) degrees += 360.0;
  return degrees;
}

double wrap180(double degrees) {
  for (int i = 0; i < kMaxWrapSteps && degrees > 180.0; ++i) degrees -= 360.0;
  for (int i = 0; i < kMaxWrapSteps && degrees < -180.0; ++i) degrees += 360.0;
  return degrees;
}

double wrapPi(double radians) {
  for (int i = 0; i < kMaxWrapSteps && radians > kPi; ++i) radians -= kTwoPi;
  for (int i = 0; i < kMaxWrapSteps && radians < -kPi; ++i) radians += kTwoPi;
  return radians;
}

bool angleDiffWrapped(double a, double b, double c, double& difference) {
  a = wrapPi(a);
  b = wrapPi(b);
  c = wrapPi(c);
  const double d1 = wrapPi(a - c);
  const double d2 = wrapPi(b - c);
  difference = d2 - d1;
  return d1 < 0;
}

void lineCoefficients(double x1, double y1, double x2, double y2, double& a, double& b, double& c) {
  a = y2 - y1;
  b = x1 - x2;
  if (std::fabs(a) < kCoefficientTolerance) a = 0;
  if (std::fabs(b) < kCoefficientTolerance) b = 0;
  if (a == 0 && b == 0) {
    b = 1;
  } else {
    const double larger = std::fmax(std::fabs(a), std::fabs(b));
    a /= larger;
    b /= larger;
  }
  c = -(a * x1 + b * y1);
}

double angleBetweenLines(double a1, double b1, double a2, double b2) {
  const double d = a1 * a2 + b1 * b2;
  if (std::fabs(d) >= 1e-16) return std::atan(std::fabs((a1 * b2 - a2 * b1) / d));
  return kPi / 2;
}

int lineIntersection(double x1, double y1, double x2, double y2, double x3, double y3, double x4,
                     double y4, double& x, double& y) {
  double a1, b1, c1, a2, b2, c2;
  lineCoefficients(x1, y1, x2, y2, a1, b1, c1);
  lineCoefficients(x3, y3, x4, y4, a2, b2, c2);
  if (angleBetweenLines(a1, b1, a2, b2) <= 0.1 * kPi / 180.0) return 0;
  const double det = a1 * b2 - b1 * a2;
  x = (b1 * c2 - b2 * c1) / det;
  y = (c1 * a2 - c2 * a1) / det;
  return 1;
}

int linesIntersect2D(const double (&a1)[2], const double (&a2)[2], const double (&b1)[2],
                     const double (&b2)[2], double& x, double& y) {
  return lineIntersection(a1[0], a1[1], a2[0], a2[1], b1[0], b1[1], b2[0], b2[1], x, y);
}

void angleAtCorner2D(const double (&a)[2], const double (&b)[2], const double (&corner)[2],
                     double& angle) {
  const bool onCorner =
      (a[0] == corner[0] && a[1] == corner[1]) || (b[0] == corner[0] && b[1] == corner[1]);
  angle = onCorner ? kTwoPi : sweepAngle(a[0], a[1], b[0], b[1], corner[0], corner[1]);
}

void floorToMultiple(double& x, double y) { x -= std::fmod(x, y); }

bool collinear3(double x1, double y1, double x2, double y2, double x3, double y3) {
  return std::fabs((x2 - x1) * (y3 - y1) - (x3 - x1) * (y2 - y1)) < 1e-20;
}

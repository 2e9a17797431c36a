/*
 * Turns 2D vectors into angles and back; both wrappers go through Vector_Angle, so degrees run
 * from -90 to 270.
 */
#include "exchange/vector_angle.h"

#include <cmath>

namespace {
constexpr double kZero = 1e-8;
constexpr double kPi = 3.141592653589793;
constexpr double kHalfPi = 1.570796326794896;
constexpr double kRadiansToDegrees = 57.29577951308232;
}  // namespace

double Vector_Angle(double x, double y) {
  // Tested first, so the division below never meets a zero x.
  if (std::fabs(x) < kZero) return y >= 0 ? kHalfPi : -kHalfPi;
  if (std::fabs(y) < kZero) return x < 0 ? kPi : 0.0;
  const double angle = std::atan(y / x);
  // atan cannot tell opposite vectors apart, so a negative x adds half a turn: (-1, -1) gives pi/4
  // + pi = 5 pi/4, not -3 pi/4.
  return x < 0 ? angle + kPi : angle;
}

void Dxf_Vector_Angle(double x, double y, double& angle) { angle = Vector_Angle(x, y); }

void Dxf_Vector_Degrees(double x, double y, double& angle) {
  angle = Vector_Angle(x, y) * kRadiansToDegrees;
}

void Dxf_Polar_Offset(double radius, double angle, double& dx, double& dy) {
  dx = radius * std::cos(angle);
  dy = radius * std::sin(angle);
}

void Copy_Six_Words(double (&target)[3], const double (&source)[3]) {
  for (int i = 0; i < 3; ++i) target[i] = source[i];
}

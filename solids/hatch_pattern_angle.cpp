#include "solids/hatch_pattern_angle.h"

#include <cmath>

namespace yv::hatch_pattern {

namespace {
// The directions of the hatch patterns, indexed by pattern mod 8.
constexpr double kOwnAngles[8] = {0, 30, 45, 60, -90, 120, 135, 150};
constexpr double kHalfTurn = 180.0, kFullTurn = 360.0;
}  // namespace

double defaultAngle(int pattern) {
  const double a = kOwnAngles[((pattern % 8) + 8) % 8];
  return a < 0.0 ? a + kFullTurn : a;
}

int angleWord(int pattern, double angle) {
  if (angle < 0.0) angle += kFullTurn;
  if (angle > kHalfTurn) angle -= kHalfTurn;
  if (angle == defaultAngle(pattern)) return 0;
  return static_cast<int>(std::lround(angle * 10.0));
}

}  // namespace yv::hatch_pattern

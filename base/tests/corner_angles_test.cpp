// The crossing of two lines given by points, and the angle at a corner
// between the directions to two points.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "base/angles.h"

namespace {

constexpr double kPi = std::numbers::pi;

// The lines are unbounded: "beyond the points" crosses at (9, 1), outside both pairs of points. In
// the 0.2 degree case the second line climbs from (0, 1) with slope 0.00349, so it meets y = 0 at
// x = -286.5; the x tolerance grows with such large values.
TEST(CornerAngles, LinesCrossUnlessWithinATenthOfADegreeOfParallel) {
  struct Case {
    const char* name;
    double a1[2], a2[2], b1[2], b2[2];
    int crosses;
    double x, y;
  } cases[] = {
      {"diagonals", {0, 0}, {2, 2}, {0, 2}, {2, 0}, 1, 1, 1},
      {"axes", {-3, 0}, {5, 0}, {2, -1}, {2, 7}, 1, 2, 0},
      {"beyond the points", {0, 1}, {1, 1}, {9, 0}, {9, 0.5}, 1, 9, 1},
      {"parallel", {0, 0}, {1, 0}, {0, 1}, {1, 1}, 0, 0, 0},
      {"0.09 degrees apart", {0, 0}, {1, 0}, {0, 1}, {1, 1 + std::tan(0.09 * kPi / 180)}, 0, 0, 0},
      {"0.2 degrees apart",
       {0, 0},
       {1, 0},
       {0, 1},
       {1, 1 + std::tan(0.2 * kPi / 180)},
       1,
       -1 / std::tan(0.2 * kPi / 180),
       0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    double x = 0, y = 0;
    EXPECT_EQ(linesIntersect2D(c.a1, c.a2, c.b1, c.b2, x, y), c.crosses);
    if (!c.crosses) continue;
    EXPECT_NEAR(x, c.x, 1e-6 * std::fmax(1, std::fabs(c.x)));
    EXPECT_NEAR(y, c.y, 1e-6);
  }
}

// The turn runs counter-clockwise from a to b. For "through zero", 45 - (-45) gives 90; for "a
// quarter right", 0 - 90 is negative and becomes 270. A zero turn comes out as 360, and so does a
// point on the corner, which has no direction.
TEST(CornerAngles, TheTurnFromTheFirstDirectionToTheSecond) {
  struct Case {
    const char* name;
    double a[2], b[2], corner[2];
    double degrees;
  } cases[] = {
      {"a quarter left", {1, 0}, {0, 1}, {0, 0}, 90},
      {"a quarter right", {0, 1}, {1, 0}, {0, 0}, 270},
      {"straight back", {3, 2}, {1, 2}, {2, 2}, 180},
      {"through zero", {1, -1}, {1, 1}, {0, 0}, 90},
      {"the same direction", {1, 1}, {2, 2}, {0, 0}, 360},
      {"a on the corner", {5, 5}, {6, 5}, {5, 5}, 360},
      {"b on the corner", {6, 5}, {5, 5}, {5, 5}, 360},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // No expected angle is negative, so a call that leaves this unwritten fails.
    double angle = -1;
    angleAtCorner2D(c.a, c.b, c.corner, angle);
    EXPECT_NEAR(angle * 180 / kPi, c.degrees, 1e-9);
  }
}

}  // namespace

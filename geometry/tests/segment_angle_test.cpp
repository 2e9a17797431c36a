/*
 * Checks the plane angle of a segment and the test for coinciding points. Angles are measured
 * counter-clockwise from straight up, so left is a quarter turn and right is three quarters. Each
 * table row gives the far end of a segment that starts at the origin.
 */
#include "geometry/segment_angle.h"

#include <gtest/gtest.h>

#include <numbers>

namespace {

constexpr double kPi = std::numbers::pi;

struct AngleCase {
  const char* what;
  double x2, y2;
  double angle;
};

class SegmentAngles : public ::testing::TestWithParam<AngleCase> {};

// From the origin: counter-clockwise from +y.
TEST_P(SegmentAngles, TurnCounterClockwiseFromUp) {
  const AngleCase& c = GetParam();
  EXPECT_NEAR(Segment_Angle_2D(0, 0, c.x2, c.y2), c.angle, 1e-12) << c.what;
}

// A sideways offset of 0.0005 would give an angle of about 0.0005, far outside the 1e-12 allowed,
// so nearly vertical segments must be snapped to exactly 0 or pi. A segment without length yields
// 0.
INSTANTIATE_TEST_SUITE_P(Table, SegmentAngles,
                         ::testing::Values(AngleCase{"right", 1, 0, 1.5 * kPi},
                                           AngleCase{"left", -1, 0, 0.5 * kPi},
                                           AngleCase{"up", 0, 1, 0}, AngleCase{"down", 0, -1, kPi},
                                           AngleCase{"up-right", 1, 1, 1.75 * kPi},
                                           AngleCase{"down-left", -1, -1, 0.75 * kPi},
                                           AngleCase{"nearly vertical up", 0.0005, 1, 0},
                                           AngleCase{"nearly vertical down", -0.0005, -1, kPi},
                                           AngleCase{"the same point", 0, 0, 0}));

TEST(PointsCoincide, CloserThanOneHundredth) {
  // Offsets of 0.005 on both axes are about 0.007 apart, still under the limit.
  EXPECT_TRUE(Points_Coincide_2D(1, 1, 1.005, 1.005));
  EXPECT_FALSE(Points_Coincide_2D(1, 1, 1.01, 1));
}

}  // namespace

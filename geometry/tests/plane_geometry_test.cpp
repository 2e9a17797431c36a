/*
 * Checks the plane geometry routines for lines, circles, angles and distances against values
 * worked out by hand, including the degenerate inputs where a plain formula would divide by zero.
 * Results come back through reference arguments, and several tests preset these to odd values such
 * as 77 or 11 to show that a failing call leaves them alone. Lines are given as a, b, c with a * x
 * + b * y + c = 0. The fixture collects the numbers of the messages shown, and a test that checks
 * for silence after an earlier message clears that list first. Exact comparison is used where a
 * routine must snap to a clean value, a tolerance where rounding may remain.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "geometry/kernel_constants.h"
#include "geometry/plane_geometry.h"
#include "geometry/tests/kernel_fixture.h"

namespace {

using PlaneGeometry = KernelTest;

TEST_F(PlaneGeometry, SinglePrecisionThresholdsAreExact) {
  // The single values widened, not the decimal doubles.
  EXPECT_DOUBLE_EQ(yv::kSingle1e5, 9.99999974737875e-06);
  // Guards against the constant being rewritten as a decimal double, which would shift each
  // threshold slightly.
  EXPECT_NE(yv::kSingle1e5, 1e-5);
  EXPECT_DOUBLE_EQ(yv::kSingle1e4, 9.99999974737875e-05);
  EXPECT_NE(yv::kSingle1e4, 1e-4);
  EXPECT_DOUBLE_EQ(yv::kSingle1e6, 9.99999997475243e-07);
  EXPECT_DOUBLE_EQ(yv::kSingle1e24, 1.0000000195414814e-24);
  EXPECT_DOUBLE_EQ(yv::kSingle1e16, 1.0000000168623835e-16);
  EXPECT_DOUBLE_EQ(yv::kSingle1e10, 1.000000013351432e-10);
  EXPECT_EQ(yv::kSearchStart, 1.0000000272564224e16);
  EXPECT_EQ(Drawing_Scale_Common.coincidenceTolerance, 0.0010000000474974513);
  // The factor is pi / 180 cut off after fifteen decimals, so 180 degrees comes out about 5e-14
  // below pi. Both conversions must use the same cut factor to agree.
  EXPECT_EQ(Degrees_To_Radians(180.0), 180.0 * 0.017453292519943);
  EXPECT_EQ(Radians_To_Degrees(0.017453292519943), 1.0);
}

// A negligible difference leaves the size of the other one as the distance. The last case has a
// difference of -3 and still gives +3.
TEST_F(PlaneGeometry, Distance2DSkipsTheRootForTinyDifferences) {
  EXPECT_EQ(Distance_2D(0, 0, 3, 1e-21), 3.0);
  EXPECT_EQ(Distance_2D(0, 0, 3, 4), 5.0);
  EXPECT_EQ(Distance_2D(1, 1, 1, -2), 3.0);
}

// Two points and the a, b, c expected for the line through them.
struct LineCase {
  double x1, y1, x2, y2, a, b, c;
};

// The larger of the two differences scales the line: from (0, 0) to (4, 2) a is 2 / 4 = 0.5 and b
// is -1. For the vertical line at x = 3 the run is 0, so a is 1, b is 0 and c is -3. A rise or run
// below 1e-5 counts as zero.
TEST_F(PlaneGeometry, LineEquationTable) {
  const LineCase cases[] = {
      {0, 0, 10, 0.000005, 0, -1, 0},  // tiny rise dropped
      {1, 1, 1, 1, 0, 1, -1},          // equal points: horizontal line
      {0, 0, 4, 2, 0.5, -1, 0},        // scaled by the larger magnitude
      {0, 0, 2, 2, 1, -1, 0},          // equal magnitudes: divided by |a|
      {3, 0, 3, 5, 1, 0, -3},          // vertical
      {0, 0, 0.000009, 10, 1, 0, 0},   // tiny run dropped
  };
  for (const auto& k : cases) {
    // Preset to 9, a value no case expects, so a coefficient left unwritten is noticed.
    double a = 9, b = 9, c = 9;
    Line_Equation_2D(k.x1, k.y1, k.x2, k.y2, a, b, c);
    EXPECT_DOUBLE_EQ(a, k.a) << k.x1 << "," << k.y1 << " " << k.x2 << "," << k.y2;
    EXPECT_DOUBLE_EQ(b, k.b);
    EXPECT_DOUBLE_EQ(c, k.c);
  }
}

// Angles run from -pi to pi, so straight down is -pi / 2 and not 3 * pi / 2. A length of 1e-25
// counts as zero, and then the angle is 0 too.
TEST_F(PlaneGeometry, LengthAndAngle) {
  double l = 0, a = 0;
  Length_And_Angle_2D(0, 0, -1, 0, l, a);
  EXPECT_DOUBLE_EQ(a, yv::kPi);
  Length_And_Angle_2D(0, 0, 0, -2, l, a);
  EXPECT_DOUBLE_EQ(l, 2.0);
  EXPECT_DOUBLE_EQ(a, -yv::kHalfPi);
  Length_And_Angle_2D(0, 0, 1e-25, 0, l, a);
  EXPECT_EQ(l, 0.0);
  EXPECT_EQ(a, 0.0);
}

// A component of 5e-7 is dropped altogether: the length is exactly 5, where the root of both
// squares would be slightly more. Equal points give the cosine of the +x direction with length 0,
// so callers must look at the length.
TEST_F(PlaneGeometry, UnitDirectionSnapsToAxes) {
  double s = 0, c = 0, l = 0;
  Unit_Direction_2D(0, 0, -5, 5e-7, s, c, l);
  EXPECT_EQ(s, 0.0);
  EXPECT_EQ(c, -1.0);
  EXPECT_EQ(l, 5.0);
  Unit_Direction_2D(0, 0, 5e-7, -2, s, c, l);
  EXPECT_EQ(s, -1.0);
  EXPECT_EQ(c, 0.0);
  Unit_Direction_2D(0, 0, 0, 0, s, c, l);
  EXPECT_EQ(c, 1.0);
  EXPECT_EQ(l, 0.0);
}

// Start and end point about the centre (0, 0), with the counterclockwise sweep expected between
// them.
struct SweepCase {
  double sx, sy, ex, ey, expected;
};

// From (0, 1) to (1, 0) the sweep is 270 degrees and not -90. An end just behind the start would
// give almost a full turn; within 0.0001 of it the result becomes 0, but 0.001 away it stays.
TEST_F(PlaneGeometry, SweepAngleTable) {
  const SweepCase cases[] = {
      {1, 0, 0, 1, yv::kHalfPi},
      {0, 1, 1, 0, 3 * yv::kHalfPi},
      {1, 0, 1, 0, 0.0},  // equal points
      {1, 0, -1, 0, yv::kPi},
      {0, -1, 0, 1, yv::kPi},                               // start below: no wrap of a2
      {1, 0, std::cos(-0.00005), std::sin(-0.00005), 0.0},  // within 0.0001 of a full turn
      {1, 0, std::cos(-0.001), std::sin(-0.001), yv::kTwoPi - 0.001},
  };
  for (const auto& k : cases) {
    double a = -1;
    Sweep_Angle(k.sx, k.sy, k.ex, k.ey, 0, 0, a);
    EXPECT_NEAR(a, k.expected, 1e-12) << k.sx << "," << k.sy << " -> " << k.ex << "," << k.ey;
  }
}

// Results are counted from 0 up to a full turn, so a point below the axis gives 3 * pi / 2. With
// ratio 0 only the side of the axis is left to decide: above, below or on it.
TEST_F(PlaneGeometry, EllipseParameterAngle) {
  double a = 0;
  // 45 degrees on an ellipse of ratio 0.5: tan(t) = tan(45)/0.5.
  Ellipse_Parameter_Angle(1, 0, 1, 1, 0, 0, 0.5, a);
  EXPECT_NEAR(a, std::atan(2.0), 1e-12);
  Ellipse_Parameter_Angle(1, 0, 0, -1, 0, 0, 0.5, a);
  EXPECT_NEAR(a, 3 * yv::kHalfPi, 1e-12);
  // A flat ellipse gives a defined angle, never NaN.
  Ellipse_Parameter_Angle(1, 0, 1, 1, 0, 0, 0.0, a);
  EXPECT_EQ(a, yv::kHalfPi);
  Ellipse_Parameter_Angle(1, 0, 1, -1, 0, 0, 0.0, a);
  EXPECT_EQ(a, 3 * yv::kHalfPi);
  Ellipse_Parameter_Angle(1, 0, 1, 0, 0, 0, 0.0, a);
  EXPECT_EQ(a, 0.0);
}

// The library cosine of pi / 2 is about 6e-17, so exact zeros need the snapping. The flag is 1 for
// the zero angle and 0 for the two other angles tried.
TEST_F(PlaneGeometry, SinCosSnapped) {
  double s = 0, c = 0;
  int flag = -1;
  Sin_Cos_Snapped(yv::kHalfPi, s, c, flag);
  EXPECT_EQ(s, 1.0);
  EXPECT_EQ(c, 0.0);
  EXPECT_EQ(flag, 0);
  Sin_Cos_Snapped(0.0, s, c, flag);
  EXPECT_EQ(flag, 1);
  Sin_Cos_Snapped(yv::kPi, s, c, flag);
  EXPECT_EQ(s, 0.0);
  EXPECT_EQ(c, -1.0);
  EXPECT_EQ(flag, 0);
}

// The offset (2, 0) from the centre (1, 1) turns into (0, 2), giving (1, 3). The exact comparison
// holds only while the sine and cosine are snapped.
TEST_F(PlaneGeometry, RotateByQuarterTurnIsExact) {
  double x = 0, y = 0;
  Rotate_Point_2D(3, 1, 1, 1, yv::kHalfPi, x, y);
  EXPECT_EQ(x, 1.0);
  EXPECT_EQ(y, 3.0);
}

// The angle between directions is signed, positive when the second lies clockwise of the first.
TEST_F(PlaneGeometry, AnglesBetweenDirectionsAndLines) {
  double cross = 0, dot = 0, angle = 0;
  Angle_Between_Unit_Vectors_2D(0, 1, 1, 0, cross, dot, angle);  // v clockwise of u
  EXPECT_DOUBLE_EQ(angle, yv::kHalfPi);
  Angle_Between_Unit_Vectors_2D(1, 0, 0, 1, cross, dot, angle);
  EXPECT_DOUBLE_EQ(angle, -yv::kHalfPi);
  Line_Angle_Degrees(1, 0, 0, 1, angle);
  EXPECT_EQ(angle, 90.0);
  Line_Angle_Degrees(1, 0, 1, 1, angle);
  EXPECT_NEAR(angle, 45.0, 1e-9);
}

// The line is x = 2 and the point (5, 0). With b exactly 0 the axis rule gives +3, while b = 1e-9
// goes to the general formula, whose sign follows a * x + b * y + c = -5 + 2 = -3. The sign
// therefore depends on the rule taken.
TEST_F(PlaneGeometry, DistancePointLineAxisRuleAndGeneralFormula) {
  double d = 0;
  Distance_Point_Line_2D(-1, 0, 2, 5, 0, d);
  EXPECT_DOUBLE_EQ(d, 3.0);
  Distance_Point_Line_2D(-1, 1e-9, 2, 5, 0, d);
  EXPECT_NEAR(d, -3.0, 1e-9);
  Distance_Point_Line_2D(0, 0, 0, 5, 0, d);  // not a line: no NaN
  EXPECT_EQ(d, 0.0);
  // With no direction but c = 2 the result is a huge number, so comparisons with a tolerance still
  // reject it.
  Distance_Point_Line_2D(0, 0, 2, 5, 0, d);
  EXPECT_FALSE(std::isnan(d));
  EXPECT_GT(d, 1e300);
}

// The direction along a line is (-b, a), so b = -1 points to +x and 2 units from (1, 1) end at (3,
// 1).
TEST_F(PlaneGeometry, PointAlongFootAndOffset) {
  double x = 0, y = 0;
  Point_Along_Line_2D(0, -1, 2, 1, 1, x, y);  // horizontal line, direction +x
  EXPECT_EQ(x, 3.0);
  EXPECT_EQ(y, 1.0);
  Point_Along_Line_2D(0, 0, 2, 1, 1, x, y);  // degenerate: the +y axis
  EXPECT_EQ(x, 1.0);
  EXPECT_EQ(y, 3.0);
  Foot_Of_Perpendicular_2D(0, 1, -2, 5, 7, x, y);  // y = 2
  EXPECT_DOUBLE_EQ(x, 5.0);
  EXPECT_DOUBLE_EQ(y, 2.0);
  Foot_Of_Perpendicular_2D(0, 0, 1, 5, 7, x, y);  // not a line: the point itself
  EXPECT_EQ(x, 5.0);
  EXPECT_EQ(y, 7.0);
  double c = 0;
  Offset_Line_2D(0, 1, 0, 0, 0, 4, 10, 3, c);  // y = 0 moved 3 towards (4, 10)
  EXPECT_DOUBLE_EQ(c, -3.0);
  Offset_Line_2D(0, 1, 0, 0, 0, 4, 10, 0.0005, c);  // below the tolerance
  EXPECT_EQ(c, 0.0);
}

// The parameter isn't limited to the segment: -5 on a line of length 10 gives -0.5, and 15 gives
// 1.5.
TEST_F(PlaneGeometry, LineParameterAndMiddle) {
  double t = 0;
  Line_Parameter_2D(5, 0, 0, 0, 10, 0, t);
  EXPECT_DOUBLE_EQ(t, 0.5);
  Line_Parameter_2D(-5, 0, 0, 0, 10, 0, t);
  EXPECT_DOUBLE_EQ(t, -0.5);
  Line_Parameter_2D(15, 0, 0, 0, 10, 0, t);
  EXPECT_DOUBLE_EQ(t, 1.5);
  Line_Parameter_2D(3, 0, 1, 1, 1, 1, t);  // zero-length line: no NaN
  EXPECT_EQ(t, -1.0);
  int which = 9;
  // The answer names the middle point by sign: 1 for the third, -1 for the second, 0 for the
  // first.
  Middle_Of_Three_Points(0, 0, 10, 0, 5, 0, which);
  EXPECT_EQ(which, 1);
  Middle_Of_Three_Points(0, 0, 5, 0, 10, 0, which);
  EXPECT_EQ(which, -1);
  Middle_Of_Three_Points(5, 0, 0, 0, 10, 0, which);
  EXPECT_EQ(which, 0);
}

// Indices count from 1. The distances are 1, 3, 1, 3, so ties go to point 1 and point 2. With no
// points the index is left alone and the distance keeps its start value.
TEST_F(PlaneGeometry, NearestAndFarthestFirstOfEqualsWins) {
  const double x[] = {1, 3, -1, 3};
  const double y[] = {0, 0, 0, 0};
  int index = -7;
  double d = 0;
  Nearest_Point_2D(4, x, y, 0, 0, index, d);
  EXPECT_EQ(index, 1);
  EXPECT_EQ(d, 1.0);
  Farthest_Point_2D(4, x, y, 0, 0, index, d);
  EXPECT_EQ(index, 2);
  EXPECT_EQ(d, 3.0);
  index = -7;
  Nearest_Point_2D(0, x, y, 0, 0, index, d);
  EXPECT_EQ(index, -7);
  EXPECT_EQ(d, yv::kSearchStart);
}

// The last argument turns the message on; failure is reported either way. At two degrees the
// second line meets y = 0 at x = -3.
TEST_F(PlaneGeometry, NearParallelLinesFailAtOneDegree) {
  const double half = Degrees_To_Radians(0.5);
  const double two = Degrees_To_Radians(2.0);
  double x = 77, y = 77;
  int failure = -1;
  Intersect_Lines_2D(0, 1, 0, std::sin(half), std::cos(half), 0, x, y, failure, 0);
  EXPECT_EQ(failure, 1);
  EXPECT_EQ(x, 77.0);  // not written
  EXPECT_TRUE(messages().empty());
  Intersect_Lines_2D(0, 1, 0, std::sin(half), std::cos(half), 0, x, y, failure, 1);
  EXPECT_EQ(failure, 1);
  EXPECT_TRUE(shown(54));
  Intersect_Lines_2D(0, 1, 0, -std::sin(two), std::cos(two), -3 * std::sin(two), x, y, failure, 1);
  EXPECT_EQ(failure, 0);
  EXPECT_NEAR(x, -3.0, 1e-9);
  EXPECT_NEAR(y, 0.0, 1e-9);
  // Two "lines" without direction pass the angle test but have no meeting point.
  x = 77;
  Intersect_Lines_2D(0, 0, 1, 0, 0, 2, x, y, failure, 0);
  EXPECT_EQ(failure, 1);
  EXPECT_EQ(x, 77.0);
}

TEST_F(PlaneGeometry, CircleThroughThreePoints) {
  double cx = 0, cy = 0;
  Circle_Centre_3_Points(1, 0, 0, 1, -1, 0, cx, cy);
  EXPECT_NEAR(cx, 0.0, 1e-12);
  EXPECT_NEAR(cy, 0.0, 1e-12);
  Circle_Centre_3_Points(0, 0, 1, 1, 2, 2, cx, cy);
  EXPECT_EQ(cx, kNoCircleCentre);
  EXPECT_EQ(cy, kNoCircleCentre);
  // The order matters: 54 is also the message for nearly parallel lines, and 116 follows it.
  ASSERT_EQ(messages().size(), 2u);
  EXPECT_EQ(messages()[0], 54);
  EXPECT_EQ(messages()[1], 116);
}

// Touching circles give the same point twice. Radii 5 with centres 8 apart meet at x = 4, y = 3
// and -3; which comes first is left open, so only the size and opposite signs are checked.
TEST_F(PlaneGeometry, IntersectCirclesTouchingCrossingAndApart) {
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  int failure = -1;
  Intersect_Circles(0, 0, 10, 0, 6, 4, x1, y1, x2, y2, failure);
  EXPECT_EQ(failure, 0);
  EXPECT_DOUBLE_EQ(x1, 6.0);
  EXPECT_DOUBLE_EQ(x2, 6.0);
  EXPECT_DOUBLE_EQ(y1, 0.0);
  EXPECT_DOUBLE_EQ(y2, 0.0);
  Intersect_Circles(0, 0, 8, 0, 5, 5, x1, y1, x2, y2, failure);
  EXPECT_EQ(failure, 0);
  EXPECT_DOUBLE_EQ(x1, 4.0);
  EXPECT_DOUBLE_EQ(std::fabs(y1), 3.0);
  EXPECT_DOUBLE_EQ(y1, -y2);
  Intersect_Circles(0, 0, 20, 0, 5, 5, x1, y1, x2, y2, failure);
  EXPECT_EQ(failure, 1);
  EXPECT_TRUE(messages().empty());
  Intersect_Circles(0, 0, 0.0001, 0, 5, 5, x1, y1, x2, y2, failure);
  EXPECT_EQ(failure, 1);
  EXPECT_TRUE(shown(81));
  yv::clearKernelMessages();
  // A negative first radius suppresses the message for centres that nearly coincide. The list is
  // cleared before, as the previous call filled it.
  Intersect_Circles(0, 0, 0.0001, 0, -5, 5, x1, y1, x2, y2, failure);
  EXPECT_TRUE(messages().empty());
}

// One horizontal line and what its intersection should report.
struct LineCircleCase {
  double lineY;   // the line y = lineY against the unit circle
  int status;     // expected status
  bool touching;  // one point twice
};

// At height 0.9998 the two points lie about 0.02 either side of the middle, while at 0.99995 they
// are merged into one.
TEST_F(PlaneGeometry, LineCircleTangencyIsRelative) {
  const LineCircleCase cases[] = {
      {0.99995, 0, true},  // gap 5e-5 of the radius: touches
      {0.9998, 0, false},  // gap 2e-4: crosses
      {0.0, 0, false},
      {1.01, 1, false},  // misses
  };
  for (const auto& k : cases) {
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    // The status is also an input, where -1 suppresses the message, so it is set anew for each
    // case.
    int status = 0;
    Intersect_Line_Circle(0, 0, 1, 0, 1, -k.lineY, x1, y1, x2, y2, status);
    EXPECT_EQ(status, k.status) << k.lineY;
    if (status == 0) {
      EXPECT_EQ(x1 == x2, k.touching) << k.lineY;
      EXPECT_DOUBLE_EQ(y1, k.lineY);
    }
  }
  EXPECT_TRUE(shown(134));
}

TEST_F(PlaneGeometry, LineCircleZeroRadiusFailsWithoutNaN) {
  double x1 = 11, y1 = 11, x2 = 11, y2 = 11;
  int status = -1;  // message suppressed
  Intersect_Line_Circle(0, 0, 0, 0, 1, 0, x1, y1, x2, y2, status);
  EXPECT_EQ(status, 1);
  EXPECT_EQ(x1, 11.0);
  EXPECT_TRUE(messages().empty());
  status = 0;
  Intersect_Line_Circle(0, 0, 0, 0, 1, -3, x1, y1, x2, y2, status);
  EXPECT_EQ(status, 1);
  EXPECT_TRUE(shown(134));
}

// The point lies within 0.001 of the second end, so the ends change places. The new first end is
// the given point itself, with its y of 0.0005, and not the old end.
TEST_F(PlaneGeometry, PointOnLineTurnsTheSegmentRound) {
  double ax = 0, ay = 0, bx = 10, by = 0;
  int mode = 0;
  Check_Point_On_Line_2D(10, 0.0005, ax, ay, bx, by, mode);
  EXPECT_EQ(mode, 0);
  EXPECT_EQ(ax, 10.0);
  EXPECT_EQ(ay, 0.0005);
  EXPECT_EQ(bx, 0.0);
  EXPECT_EQ(by, 0.0);
}

// The mode goes in as the kind of check and comes back as 0 for on the line or 1 for off it. Modes
// 0 and 1 allow 0.001 and only 1 shows a message; mode 2 lets 1.9 pass but not 2.1, silently. The
// point at x = 20 is beyond the segment and still counts, since the whole line is tested.
TEST_F(PlaneGeometry, PointOnLineTolerancesAndMessages) {
  struct Case {
    double py;
    int mode;
    int result;
    bool message;
  };
  const Case cases[] = {
      {0.0009, 1, 0, false}, {0.002, 1, 1, true}, {0.002, 0, 1, false},
      {1.9, 2, 0, false},    {2.1, 2, 1, false},
  };
  for (const auto& k : cases) {
    yv::clearKernelMessages();
    double ax = 0, ay = 0, bx = 10, by = 0;
    int mode = k.mode;
    Check_Point_On_Line_2D(20, k.py, ax, ay, bx, by, mode);
    EXPECT_EQ(mode, k.result) << k.py << " mode " << k.mode;
    EXPECT_EQ(shown(174), k.message) << k.py << " mode " << k.mode;
    EXPECT_EQ(bx, 10.0);  // not at B: unchanged
  }
}

// Outside the segment's box, widened by the tolerance, the check fails silently. (5, 5.01) is
// inside the box but about 0.007 off the line, so it fails with the message.
TEST_F(PlaneGeometry, PointOnSegmentNeedsTheBox) {
  int mode = 1;
  Check_Point_On_Segment_2D(20, 0, 0, 0, 10, 0, mode);  // on the line, past the end
  EXPECT_EQ(mode, 1);
  EXPECT_TRUE(messages().empty());
  mode = 1;
  Check_Point_On_Segment_2D(10.0005, 0, 0, 0, 10, 0, mode);
  EXPECT_EQ(mode, 0);
  mode = 1;
  Check_Point_On_Segment_2D(5, 5.01, 0, 0, 10, 10, mode);
  EXPECT_EQ(mode, 1);
  EXPECT_TRUE(shown(174));
}

}  // namespace

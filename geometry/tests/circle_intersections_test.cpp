/*
 * Checks where lines and segments meet circles, arcs and ellipses stored as drawing entities. Each
 * test first makes points and a numbered circle through the drawing fixture, then passes that
 * number to an intersection routine. The results come back through reference arguments: two
 * points, their positions along the segment, their angles on the circle, and a status that is 0
 * when they meet. The order of the two points is part of what is checked, except for the picked
 * line.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "geometry/circle_intersections.h"
#include "geometry/tests/drawing_fixture.h"

namespace {

constexpr double kPi = 3.141592653589793;

using CircleIntersections = yv::test::DrawingTest;

TEST_F(CircleIntersections, ASegmentTooShortIsRefused) {
  const int c = point(0, 0, 0), s = point(2, 0, 0);
  circle(1, c, s, 0, 0, 0);
  double x[2], y[2], t1 = 0, t2 = 0, sweep = 0, a1 = 0, a2 = 0;
  int status = 0;
  // The segment runs through the centre and would meet the circle if extended; its length of
  // 0.000005 is what gets it refused.
  Intersect_Segment_Circle_Entity(0, 0, 0, 0.000005, 0, 0, 1, 0, x, y, t1, t2, sweep, a1, a2,
                                  status);
  EXPECT_EQ(status, 1);
}

TEST_F(CircleIntersections, SegmentThroughTheCentreOfACircle) {
  const int c = point(5, 5, 0), s = point(7, 5, 0);
  circle(1, c, s, 0, 0, 0);
  double x[2], y[2], t1 = 0, t2 = 0, sweep = 0, a1 = 0, a2 = 0;
  // Starting at 9 shows that the routine itself writes the 0.
  int status = 9;
  Intersect_Segment_Circle_Entity(3, 5, 0, 7, 5, 0, 1, 0, x, y, t1, t2, sweep, a1, a2, status);
  EXPECT_EQ(status, 0);
  EXPECT_NEAR(x[0], 7.0, 1e-12);
  EXPECT_NEAR(x[1], 3.0, 1e-12);
  EXPECT_NEAR(y[0], 5.0, 1e-12);
  // The positions are fractions of the segment: x = 7 is (7 - 3) / 4 = 1 and x = 3 is 0. The
  // crossing further along comes first.
  EXPECT_NEAR(t1, 1.0, 1e-12);
  EXPECT_NEAR(t2, 0.0, 1e-12);
  EXPECT_NEAR(sweep, 2 * kPi, 1e-12);  // a full circle
  EXPECT_NEAR(a1, 0.0, 1e-12);         // at the start point
  EXPECT_NEAR(a2, kPi, 1e-12);
  // The prepared circle is used again with the keep flag, whatever number.
  sweep = -1;
  // No circle 99 exists; the keep flag of 1 makes the call use circle 1 from before. The upper
  // crossing at y = 7 is 7 / 10 of the way.
  Intersect_Segment_Circle_Entity(5, 0, 0, 5, 10, 0, 99, 1, x, y, t1, t2, sweep, a1, a2, status);
  EXPECT_EQ(status, 0);
  EXPECT_NEAR(y[0], 7.0, 1e-12);
  EXPECT_NEAR(t1, 0.7, 1e-12);
  EXPECT_EQ(sweep, -1);  // not written
  // A segment beside the circle misses it.
  Intersect_Segment_Circle_Entity(0, 9, 0, 10, 9, 0, 1, 0, x, y, t1, t2, sweep, a1, a2, status);
  EXPECT_EQ(status, 1);
}

// An ellipse with semi-axis 4 along x and ratio 0.5 about (10, 10).
class Ellipse : public yv::test::DrawingTest {
 protected:
  void SetUp() override {
    DrawingTest::SetUp();
    const int c = point(10, 10, 0), s = point(14, 10, 0);
    // The ratio 0.5 is passed as 5000, which makes the semi-axis along y 4 * 0.5 = 2.
    circle(1, c, s, 0, 5000, 0);
  }
};

TEST_F(Ellipse, LinesAcrossTheAxisInBothDirections) {
  struct Case {
    double p1[2], p2[2];
    double first[2], second[2];
  };
  // The ellipse spans x from 6 to 14 and y from 8 to 12. The first two cases swap their points
  // when the line is reversed; the third and fourth don't. Several lines have both given points
  // inside the curve, so the line counts as endless.
  const Case cases[] = {
      {{10, 9}, {10, 11}, {10, 12}, {10, 8}},  // the sign follows the line
      {{10, 11}, {10, 9}, {10, 8}, {10, 12}},
      {{6, 10}, {14, 10}, {14, 10}, {6, 10}},   // along the axis
      {{11, 10}, {9, 10}, {14, 10}, {6, 10}},   // y = J x - L keeps its order
      {{9, 12}, {11, 12}, {10, 12}, {10, 12}},  // touching: one point twice
  };
  for (const Case& c : cases) {
    double x[2] = {0, 0}, y[2] = {0, 0};
    int status = 0;
    Intersect_Line_Circle_Entity(c.p1[0], c.p1[1], c.p2[0], c.p2[1], 1, status, x, y);
    EXPECT_EQ(status, 0);
    EXPECT_NEAR(x[0], c.first[0], 1e-9);
    EXPECT_NEAR(y[0], c.first[1], 1e-9);
    EXPECT_NEAR(x[1], c.second[0], 1e-9);
    EXPECT_NEAR(y[1], c.second[1], 1e-9);
  }
}

TEST_F(Ellipse, ASlantedLineMeetsItOnTheCurve) {
  double x[2], y[2];
  int status = 0;
  Intersect_Line_Circle_Entity(8, 9, 12, 11, 1, status, x, y);
  ASSERT_EQ(status, 0);
  for (int k = 0; k < 2; ++k) {
    // Dividing by the semi-axes 4 and 2 turns the ellipse into a unit circle, so a point on it
    // gives u * u + v * v = 1.
    const double u = (x[k] - 10) / 4, v = (y[k] - 10) / 2;
    EXPECT_NEAR(u * u + v * v, 1.0, 1e-12);
    EXPECT_NEAR(y[k] - 10, (x[k] - 10) / 2, 1e-12);  // on the line
  }
}

TEST_F(Ellipse, AMissShowsItsMessageUnlessAskedNotTo) {
  double x[2], y[2];
  int status = 0;
  Intersect_Line_Circle_Entity(0, 20, 1, 20, 1, status, x, y);
  EXPECT_EQ(status, 1);
  EXPECT_TRUE(shown(135));
  // Without this the message of the first call would still be listed and the last check would
  // fail.
  yv::clearKernelMessages();
  // The status is also read on entry: -1 keeps the message back, while the result is still 1.
  status = -1;
  Intersect_Line_Circle_Entity(0, 20, 1, 20, 1, status, x, y);
  EXPECT_EQ(status, 1);
  EXPECT_TRUE(messages().empty());
}

TEST_F(CircleIntersections, ArcsAndTheOutsideAngle) {
  // A quarter arc from angle 0 to pi/2.
  const int c = point(0, 0, 0), s = point(1, 0, 0), e = point(0, 1, 0);
  circle(1, c, s, e, 0, 0);
  struct Case {
    double p1[2], p2[2];
    double a1, a2;
  };
  // Both lines cross the full circle twice, but only the first crossing lies on the quarter arc.
  // The angle of the other is given as -999.
  const Case cases[] = {
      {{-2, -2}, {2, 2}, kPi / 4, -999.0},  // pi/4 and 5 pi/4
      {{0, -2}, {0, 2}, kPi / 2, -999.0},   // the end, and 3 pi/2
  };
  for (const Case& k : cases) {
    double x[2], y[2], t1 = 0, t2 = 0, a1 = 0, a2 = 0;
    int status = 9;
    Intersect_Segment_Arc_Entity(k.p1[0], k.p1[1], 0, k.p2[0], k.p2[1], 0, 1, x, y, t1, t2, a1, a2,
                                 status);
    EXPECT_EQ(status, 0);
    EXPECT_NEAR(a1, k.a1, 1e-12);
    EXPECT_EQ(a2, k.a2);
  }
}

TEST_F(CircleIntersections, AngleOfAPointOnAnArc) {
  const int c = point(0, 0, 0), s = point(1, 0, 0), e = point(0, 1, 0);
  circle(1, c, s, 0, 0, 0);  // full
  circle(2, c, s, e, 0, 0);  // quarter
  double sweep = 0, alpha = 9;
  int full = 0, status = 9;
  Arc_Angle_Of_Point(1, 0, 0, 1, sweep, alpha, full, status);
  EXPECT_EQ(status, 0);
  EXPECT_NEAR(sweep, 2 * kPi, 1e-12);
  EXPECT_EQ(full, 1);
  EXPECT_EQ(alpha, 0.0);
  // The point is 3 away from the centre of an arc of radius 1, so only its direction counts. Its
  // angle of 1.5 pi is returned although the arc ends at pi / 2.
  Arc_Angle_Of_Point(0, -3, 0, 2, sweep, alpha, full, status);
  EXPECT_NEAR(sweep, kPi / 2, 1e-12);
  EXPECT_EQ(full, 0);
  EXPECT_NEAR(alpha, 1.5 * kPi, 1e-12);
}

TEST_F(CircleIntersections, AGoneCircleIsReported) {
  double x[2], y[2];
  int status = 0;
  // No circle 5 was made in this drawing.
  Intersect_Line_Circle_Entity(0, 0, 1, 1, 5, status, x, y);
  EXPECT_EQ(status, 1);
}

TEST_F(CircleIntersections, PickedLineAndCircle) {
  const int c = point(0, 0, 0), s = point(2, 0, 0);
  circle(1, c, s, 0, 0, 0);
  const int a = point(-5, 0, 0), b = point(5, 0, 0);
  const int high1 = point(-5, 0, 5), high2 = point(5, 0, 5);
  Put_Line_Points(1, a, b);
  Put_Line_Points(2, high1, high2);
  double wx = 0, wy = 0, wz = 0, x[2], y[2], planeZ = 9;
  int line = 1, circleNumber = 1, byPosition = 0, key = 0;
  Pick_Line_Circle_Intersection(wx, wy, wz, line, circleNumber, x, y, byPosition, key, planeZ);
  EXPECT_EQ(key, 1);
  EXPECT_EQ(byPosition, 1);
  EXPECT_EQ(planeZ, 0.0);
  // Either crossing may come first, so only the distance and the opposite signs are checked.
  EXPECT_NEAR(std::fabs(x[0]), 2.0, 1e-12);
  EXPECT_NEAR(x[0], -x[1], 1e-12);
  // A line at another height than the circle.
  line = 2;
  Pick_Line_Circle_Intersection(wx, wy, wz, line, circleNumber, x, y, byPosition, key, planeZ);
  EXPECT_EQ(key, 4);
  EXPECT_TRUE(shown(486));
}

}  // namespace

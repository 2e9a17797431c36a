// Elliptic hatch edges as point chains: the sweep, the number of pieces and
// the points on the ellipse.
#include "exchange/ellipse_segments.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kRad = kPi / 180.0;

TEST(EllipseSegments, SweepAndPieceCounts) {
  struct Case {
    const char* name;
    double fromDeg, toDeg;
    int points;
    double sweepDeg;
    int full;
  };
  const Case cases[] = {
      {"full", 0, 0, 61, 360, 1},
      {"full from 90", 90, 90, 61, 360, 1},
      {"quarter", 0, 90, 16, 90, 0},
      {"30 degrees", 10, 40, 11, 30, 0},
      {"reversed", 300, 60, 20 + 1, 120, 0},
      {"half", 0, 180, 31, 180, 0},
      {"second quadrant", 100, 170, 12, 70, 0},
  };
  const double a = 4, b = 2;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const double s[2]{a * std::cos(c.fromDeg * kRad), b * std::sin(c.fromDeg * kRad)};
    const double e[2]{a * std::cos(c.toDeg * kRad), b * std::sin(c.toDeg * kRad)};
    EXPECT_NEAR(rdwg_ellipse_sweep(s, e, a, b), c.sweepDeg * kRad, 1e-9);
    double pts[kEllipseChainPoints][2];
    int count = 0;
    EXPECT_EQ(rdwg_segment_ellipse_arc({0, 0}, s, e, a, b, 0, pts, count), c.full);
    EXPECT_EQ(count, c.points);
    // Every point lies on the ellipse; the chain ends at the end point.
    for (int k = 0; k < count; ++k) {
      const double q = pts[k][0] * pts[k][0] / (a * a) + pts[k][1] * pts[k][1] / (b * b);
      EXPECT_NEAR(q, 1.0, 1e-9) << "point " << k;
    }
    EXPECT_NEAR(pts[count - 1][0], e[0], 1e-12);
    EXPECT_NEAR(pts[count - 1][1], e[1], 1e-12);
  }
}

TEST(EllipseSegments, PointsAreTurnedAndMovedByTheCentre) {
  // A quarter of the ellipse a 3, b 1 turned by 90 degrees about (10, 20):
  // its start (3, 0) lands on (10, 23), its end (0, 1) on (9, 20).
  double pts[kEllipseChainPoints][2];
  int count = 0;
  rdwg_segment_ellipse_arc({10, 20}, {3, 0}, {0, 1}, 3, 1, kPi / 2, pts, count);
  ASSERT_EQ(count, 16);
  EXPECT_NEAR(pts[0][0], 10, 1e-12);
  EXPECT_NEAR(pts[0][1], 23, 1e-12);
  EXPECT_NEAR(pts[15][0], 9, 1e-12);
  EXPECT_NEAR(pts[15][1], 20, 1e-12);
  // Point 8 is at parameter 8 x 6 degrees: (3 cos t, sin t) turned by 90.
  const double t = 8 * kPi / 30;
  EXPECT_NEAR(pts[8][0], 10 - std::sin(t), 1e-12);
  EXPECT_NEAR(pts[8][1], 20 + 3 * std::cos(t), 1e-12);
}

TEST(EllipseSegments, ParameterAnglesAndCirclePoints) {
  struct Case {
    double x, y, param;
  };
  const Case cases[] = {{2, 0, 0},
                        {0, 1, kPi / 2},
                        {-2, 0, kPi},
                        {0, -1, -kPi / 2},
                        {2.0000001, 0, 0}};  // just off the ellipse: no NaN
  for (const Case& c : cases) EXPECT_NEAR(rdwg_ellipse_param(2, {c.x, c.y}), c.param, 1e-12);
  double p[2];
  rdwg_circle_point(1, 2, 3, kPi / 2, p);
  EXPECT_NEAR(p[0], 1, 1e-12);
  EXPECT_NEAR(p[1], 5, 1e-12);
}

}  // namespace

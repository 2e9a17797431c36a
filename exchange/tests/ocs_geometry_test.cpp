// The conversion geometry: arbitrary axes, the drawing's angles of an
// extrusion direction (checked by turning Z and X back with them), and the
// object-to-world transform.
#include "exchange/ocs_geometry.h"

#include "exchange/export_geometry.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

// Degrees to radians. Both units occur below: dwg_angles_from_ocs takes its rotation and fills abc
// in degrees, while dwg_ocs_angles, dwg_ccw_angle and dwg_angle_norm work in radians.
constexpr double kRad = std::numbers::pi / 180.0;

// M = Rz(a)·Rx(b)·Ry(c) applied to v, angles in degrees.
void orient(const double (&abc)[3], double (&v)[3]) {
  const double a = abc[0] * kRad, b = abc[1] * kRad, c = abc[2] * kRad;
  // The rightmost factor acts first, so the turn about Y comes before those about X and Z. The
  // results go into locals because v is still being read.
  double x = v[0] * std::cos(c) + v[2] * std::sin(c), y = v[1],
         z = -v[0] * std::sin(c) + v[2] * std::cos(c);
  // With angles 0, 90, 0 the vector (0, 0, 1) gets y2 = -1 and z2 = 0, so Z ends up along -Y.
  double y2 = y * std::cos(b) - z * std::sin(b), z2 = y * std::sin(b) + z * std::cos(b);
  v[0] = x * std::cos(a) - y2 * std::sin(a);
  v[1] = x * std::sin(a) + y2 * std::cos(a);
  v[2] = z2;
}

void expectNear(const double (&a)[3], const double (&b)[3]) {
  for (int i = 0; i < 3; ++i) EXPECT_NEAR(a[i], b[i], 1e-9) << "component " << i;
}

TEST(OcsGeometry, ArbitraryAxes) {
  struct Case {
    double n[3];
    double ax[3];
  };
  // Scales the cross product of world Y and the direction, (0.99995, 0, -0.01), to unit length.
  // That branch applies when the direction's x and y are both below 1/64, as 0.01 is; otherwise
  // world Z is crossed with it, which gives (0, 1, 0) for (1, 0, 0).
  const double k = 1 / std::sqrt(0.01 * 0.01 + 0.99995 * 0.99995);
  const Case cases[] = {
      {{0, 0, 1}, {1, 0, 0}},
      {{0, 0, -1}, {-1, 0, 0}},
      {{0.01, 0, 0.99995}, {0.99995 * k, 0, -0.01 * k}},  // the Y-axis branch
      {{1, 0, 0}, {0, 1, 0}},
  };
  for (const Case& c : cases) {
    double ax[3];
    dwg_arbitrary_x(c.n, ax);
    expectNear(ax, c.ax);
  }
  double alpha = 0, beta = 0, ax[3];
  // The angles are taken from the direction together with its X axis, so the axis is computed
  // first. For a direction straight down the tilt is half a turn.
  dwg_arbitrary_x({0, 0, -1}, ax);
  dwg_ocs_angles({0, 0, -1}, ax, alpha, beta);
  EXPECT_NEAR(beta, std::numbers::pi, 1e-12);
}

TEST(OcsGeometry, AnglesOfThePlainSystemClearTheExtrusion) {
  // Starting values that differ from the expected ones show that the call writes its results.
  double abc[3]{9, 9, 9}, alpha = 1, beta = 1;
  int extrusion = 1;
  dwg_angles_from_ocs({0, 0, 1}, 0, abc, alpha, beta, extrusion);
  EXPECT_EQ(extrusion, 0);
  EXPECT_EQ(abc[0], 0);
  EXPECT_EQ(abc[1], 0);
  EXPECT_EQ(abc[2], 0);
  // The call above cleared the flag, so it is raised again. With a rotation of 30 there is
  // something to turn, and the flag has to stay.
  extrusion = 1;
  dwg_angles_from_ocs({0, 0, 1}, 30, abc, alpha, beta, extrusion);
  EXPECT_EQ(extrusion, 1);
  EXPECT_NEAR(abc[0], 30, 1e-9);
  EXPECT_NEAR(abc[1], 0, 1e-9);
  EXPECT_NEAR(abc[2], 0, 1e-9);
}

TEST(OcsGeometry, TheAnglesTurnZIntoTheDirectionAndXIntoThePlanesAxis) {
  const double directions[][3] = {{0, 0, -1}, {1, 0, 0},    {0, 1, 0},       {0, -1, 0},
                                  {1, 1, 1},  {-2, 1, 0.5}, {0.3, -0.4, -1}, {0.01, 0, 1}};
  for (const auto& d : directions) {
    for (double rotation : {0.0, 40.0}) {
      double n[3]{d[0], d[1], d[2]};
      const double l = std::sqrt(n[0] * n[0] + n[1] * n[1] + n[2] * n[2]);
      // The directions are listed with convenient lengths, but the checks below compare against
      // unit vectors.
      for (double& c : n) c /= l;
      SCOPED_TRACE(testing::Message() << n[0] << " " << n[1] << " " << n[2] << " r " << rotation);
      double abc[3], alpha = 0, beta = 0;
      int extrusion = 1;
      dwg_angles_from_ocs(n, rotation, abc, alpha, beta, extrusion);
      // Turning Z checks the direction alone; a rotation about that direction would not show here,
      // which is why X is turned as well.
      double z[3]{0, 0, 1};
      orient(abc, z);
      expectNear(z, n);
      // The plane's X axis, turned by the rotation, is where X goes.
      double ax[3];
      dwg_arbitrary_x(n, ax);
      // The plane's Y axis is the direction crossed with its X axis, which makes a right-handed
      // system.
      double ay[3]{n[1] * ax[2] - n[2] * ax[1], n[2] * ax[0] - n[0] * ax[2],
                   n[0] * ax[1] - n[1] * ax[0]};
      const double r = rotation * kRad;
      const double want[3]{ax[0] * std::cos(r) + ay[0] * std::sin(r),
                           ax[1] * std::cos(r) + ay[1] * std::sin(r),
                           ax[2] * std::cos(r) + ay[2] * std::sin(r)};
      double x[3]{1, 0, 0};
      orient(abc, x);
      expectNear(x, want);
    }
  }
}

TEST(OcsGeometry, PointsOfAnObjectSystemInTheWorld) {
  double p[3]{1, 2, 3};
  // The point is converted in place; with the extrusion along world Z it must come out unchanged.
  dwg_ocs_to_wcs({0, 0, 1}, p);
  expectNear(p, {1, 2, 3});
  // Extrusion (0, 0, -1): X becomes -X, Y stays, Z becomes -Z.
  double q[3]{1, 2, 3};
  dwg_ocs_to_wcs({0, 0, -1}, q);
  expectNear(q, {-1, 2, -3});
  // Extrusion (1, 0, 0): the plane's X is world Y, its Y world Z.
  double r[3]{1, 2, 3};
  dwg_ocs_to_wcs({1, 0, 0}, r);
  // 1 along world Y, 2 along world Z and 3 along the extrusion, world X, add up to (3, 1, 2).
  expectNear(r, {3, 1, 2});
}

TEST(OcsGeometry, SnapAndCounterClockwiseAngles) {
  double x = 0.99999999999999999999, y = 1e-21, z = 0.5;
  dwg_snap_vector(x, y, z);
  EXPECT_EQ(x, 1);
  EXPECT_EQ(y, 0);
  EXPECT_EQ(z, 0.5);
  EXPECT_NEAR(dwg_ccw_angle({0, 0, 1}, {1, 0, 0}, {0, 1, 0}), std::numbers::pi / 2, 1e-12);
  // The angle runs counter-clockwise about the first vector over the full circle: from X to -Y it
  // is 270 degrees, not the shorter 90.
  EXPECT_NEAR(dwg_ccw_angle({0, 0, 1}, {1, 0, 0}, {0, -1, 0}), 1.5 * std::numbers::pi, 1e-12);
}

TEST(OcsGeometry, EdgeCasesOfTheExportSideRoutines) {
  // Turning Z by 90 degrees about X points it along -Y.
  double n[3], rotation = 0, pair1[2], pair2[2];
  dwg_ocs_from_angles(0, 90, 0, n, rotation, pair1, pair2);
  expectNear(n, {0, -1, 0});
  struct Norm {
    double in, out;
  };
  // 7 is just over a full turn and comes down to about 0.717; minus one full turn comes out as 0.
  for (const Norm& c : {Norm{7.0, 7.0 - 2 * std::numbers::pi}, Norm{-2 * std::numbers::pi, 0.0}}) {
    double a = c.in;
    dwg_angle_norm(a);
    EXPECT_NEAR(a, c.out, 1e-12) << c.in;
  }
}

}  // namespace

// The export's OCS from orientation angles: the inverse of the import's
// angles from an OCS, and the world points it takes into the system.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "exchange/export_geometry.h"
#include "exchange/ocs_geometry.h"

namespace {

constexpr double kPi = std::numbers::pi;

TEST(ExportGeometry, AnglesGiveBackTheExtrusionAndRotationTheImportReadThemFrom) {
  struct Case {
    const char* name;
    double n[3];
    double rotationDegrees;
  };
  // Makes the slanted normal a unit vector: 0.5 + 0.25 + 0.25 = 1.
  const double s = std::sqrt(0.5);
  const Case cases[] = {
      {"tilted", {0, 0.6, 0.8}, 45},
      {"on its side", {1, 0, 0}, 0},
      {"slanted and turned", {s, 0.5, 0.5}, 120},
      {"near Z", {0.01, 0, std::sqrt(1 - 1e-4)}, 10},
      {"upside down", {0, 0, -1}, 30},
      {"along -Y", {0, -1, 0}, 300},
  };
  for (const Case& c : cases) {
    double abc[3], alpha = 0, beta = 0;
    int extrusion = 0;
    dwg_angles_from_ocs(c.n, c.rotationDegrees, abc, alpha, beta, extrusion);
    double n[3], rotation = 0, pair1[2], pair2[2];
    dwg_ocs_from_angles(abc[0], abc[1], abc[2], n, rotation, pair1, pair2);
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(n[i], c.n[i], 1e-9) << c.name << " axis " << i;
    // The remainder folds the difference into -pi to pi, so rotations that differ by whole turns
    // count as equal.
    EXPECT_NEAR(std::remainder(rotation - c.rotationDegrees * kPi / 180, 2 * kPi), 0, 1e-9)
        << c.name;
    // Away from Z the pairs take the extrusion itself onto the Z axis.
    if (std::fabs(c.n[0]) > 1.0 / 64 || std::fabs(c.n[1]) > 1.0 / 64) {
      // The turn works in place, so it gets a copy. "near Z" does not come here (0.01 is below
      // 1/64 = 0.015625), nor does "upside down", whose x and y are 0.
      double d[3] = {n[0], n[1], n[2]};
      dwg_rotate_dir_z(d, pair1, pair2);
      EXPECT_NEAR(d[0], 0, 1e-12) << c.name;
      EXPECT_NEAR(d[1], 0, 1e-12) << c.name;
      EXPECT_NEAR(d[2], 1, 1e-12) << c.name;
    }
  }
}

TEST(ExportGeometry, AnglesBelowTheLimitAreSkipped) {
  double n[3], rotation = 1, pair1[2], pair2[2];
  // The tilt of 1e-12 must be dropped whole, as the normal is compared exactly; the 30 degrees
  // stay as pi / 6.
  dwg_ocs_from_angles(30, 1e-12, 0, n, rotation, pair1, pair2);
  EXPECT_EQ(n[0], 0);
  EXPECT_EQ(n[1], 0);
  EXPECT_EQ(n[2], 1);
  EXPECT_NEAR(rotation, kPi / 6, 1e-12);
}

TEST(ExportGeometry, PlaneAnglesAndDistances) {
  struct Norm {
    double in, out;
  };
  // Whole turns go, the sign stays: 7 becomes about 0.717, -7 about -0.717 and -20 about -1.150.
  for (const Norm& c : {Norm{7.0, 7.0 - 2 * kPi}, Norm{-7.0, -7.0 + 2 * kPi}, Norm{2 * kPi, 0.0},
                        Norm{1.0, 1.0}, Norm{-20.0, -20.0 + 6 * kPi}}) {
    double a = c.in;
    dwg_angle_norm(a);
    EXPECT_NEAR(a, c.out, 1e-12) << c.in;
    EXPECT_LT(std::fabs(a), 2 * kPi) << c.in;
  }
  double angle = 0;
  dwg_vector_angle(0, 1, angle);
  EXPECT_NEAR(angle, kPi / 2, 1e-12);
  // With the 1e-9 kept the angle would be pi - 1e-9, outside the tolerance of 1e-12.
  dwg_vector_angle(-1, 1e-9, angle);  // a component below 1e-8 counts as 0
  EXPECT_NEAR(angle, kPi, 1e-12);
  double p[2] = {1, 0};
  dwg_rotate2d(p, kPi / 2);
  EXPECT_NEAR(p[0], 0, 1e-12);
  EXPECT_NEAR(p[1], 1, 1e-12);
  // The differences are 3, 4 and 12: 5 in the plane without z, 13 with it.
  const double a3[3] = {1, 2, 3}, b3[3] = {4, 6, 15};
  EXPECT_DOUBLE_EQ(dwg_dist2d(a3, b3), 5);
  EXPECT_DOUBLE_EQ(dwg_dist3d(a3, b3), 13);
}

}  // namespace

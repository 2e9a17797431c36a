/*
 * Checks the three-dimensional vector routines, above all what they return when no direction
 * exists. Such cases raise a shared error flag, which Take_Vector_Error reads and clears, so the
 * tests take it after each failure before trying a good input. The fallback results differ from
 * routine to routine and are pinned here one by one. The remaining tests cover angles, signed
 * distances, perpendiculars and the search for the nearest and farthest point.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "geometry/kernel_constants.h"
#include "geometry/space_vectors.h"
#include "geometry/tests/kernel_fixture.h"

namespace {

using SpaceVectors = KernelTest;

TEST_F(SpaceVectors, NormalisingTheZeroVectorSetsTheFlagOnce) {
  double x = 0, y = 0, z = 0;
  // The fallback 1, 1, 1 is not a unit vector, so callers have to consult the flag and cannot rely
  // on the length.
  Normalise_Vector_3D(x, y, z);
  EXPECT_EQ(x, 1.0);
  EXPECT_EQ(y, 1.0);
  EXPECT_EQ(z, 1.0);
  EXPECT_EQ(Take_Vector_Error(), 1);
  EXPECT_EQ(Take_Vector_Error(), 0);
  x = 3, y = 0, z = 4;
  Normalise_Vector_3D(x, y, z);
  EXPECT_DOUBLE_EQ(x, 0.6);
  EXPECT_DOUBLE_EQ(z, 0.8);
  EXPECT_EQ(Take_Vector_Error(), 0);
}

TEST_F(SpaceVectors, DirectionAndLengthOfEqualPoints) {
  double dx = 9, dy = 9, dz = 9, length = 9;
  // Unlike Normalise_Vector_3D, this gives a zero direction for a zero length, though it raises
  // the same flag.
  Direction_And_Length_3D(1, 2, 3, 1, 2, 3, dx, dy, dz, length);
  EXPECT_EQ(length, 0.0);
  EXPECT_EQ(dx, 0.0);
  EXPECT_EQ(dy, 0.0);
  EXPECT_EQ(dz, 0.0);
  EXPECT_EQ(Take_Vector_Error(), 1);
  Direction_And_Length_3D(1, 2, 3, 1, 2, 5, dx, dy, dz, length);
  EXPECT_EQ(length, 2.0);
  EXPECT_EQ(dz, 1.0);
  EXPECT_EQ(Take_Vector_Error(), 0);
}

TEST_F(SpaceVectors, UnitNormalOfParallelVectors) {
  double nx = 5, ny = 5, nz = 5;
  // Opposite vectors have a zero cross product. The presets of 5 must be overwritten with 0, and
  // the failure is both shown as a message and flagged.
  Unit_Normal_3D(1, 0, 0, -2, 0, 0, nx, ny, nz);
  EXPECT_EQ(nx, 0.0);
  EXPECT_EQ(ny, 0.0);
  EXPECT_EQ(nz, 0.0);
  EXPECT_TRUE(shown(1473));
  EXPECT_EQ(Take_Vector_Error(), 1);
  Unit_Normal_3D(2, 0, 0, 0, 3, 0, nx, ny, nz);
  EXPECT_EQ(nz, 1.0);
  EXPECT_EQ(Take_Vector_Error(), 0);
}

TEST_F(SpaceVectors, Angles) {
  double a = -1;
  Oriented_Angle_3D(1, 0, 0, 0, 1, 0, a);
  EXPECT_DOUBLE_EQ(a, yv::kHalfPi);
  // Swapping the vectors turns their normal from +z to -z, and the angle becomes 270 degrees
  // instead of 90 again.
  Oriented_Angle_3D(0, 1, 0, 1, 0, 0, a);
  EXPECT_DOUBLE_EQ(a, 3 * yv::kHalfPi);
  Oriented_Angle_3D(1, 0, 0, -1, 0, 0, a);  // no normal: pi
  EXPECT_EQ(a, yv::kPi);
  // Equal vectors have no normal either, yet they must give 0 where opposite ones give pi.
  Oriented_Angle_3D(0, 0, 1, 0, 0, 1, a);
  EXPECT_EQ(a, 0.0);
  Angle_Between_Vectors_3D(1, 0, 0, -1, 0, 0, a);
  EXPECT_EQ(a, yv::kPi);
  Angle_Between_Vectors_3D(1, 0, 0, 0, 0, 1, a);
  EXPECT_DOUBLE_EQ(a, yv::kHalfPi);
}

TEST_F(SpaceVectors, SignedDistanceTakesTheFirstAxisThatDiffers) {
  // The x difference of 0.0005 is too small to decide, so y supplies the sign. It still adds to
  // the length, about 3.00000004, hence the looser comparison.
  EXPECT_NEAR(Signed_Distance_3D(0, 0, 0, 0.0005, -3, 0), -3.0, 1e-6);
  // Here x decides with +3, and the negative y only contributes to the length of 5.
  EXPECT_DOUBLE_EQ(Signed_Distance_3D(0, 0, 0, 3, -4, 0), 5.0);
  EXPECT_DOUBLE_EQ(Signed_Distance_3D(0, 0, 1, 0, 0, 0), -1.0);
  double t = 0;
  // Both ends of the line are the same point, so no parameter exists and -1 is returned.
  Line_Parameter_3D(5, 0, 0, 1, 1, 1, 1, 1, 1, t);
  EXPECT_EQ(t, -1.0);
  Line_Parameter_3D(0, 0, 2, 0, 0, 0, 0, 0, 4, t);
  EXPECT_DOUBLE_EQ(t, 0.5);
}

TEST_F(SpaceVectors, PointsWithinTolerance) {
  // The distance is about 0.87, below the limit of 1.
  EXPECT_EQ(Points_Within_Tolerance_3D(0, 0, 0, 0.5, 0.5, 0.5, 1.0), 1);
  EXPECT_EQ(Points_Within_Tolerance_3D(0, 0, 0, 0.8, 0.8, 0, 1.0), 0);  // distance 1.13
  // A distance equal to the tolerance is already too far.
  EXPECT_EQ(Points_Within_Tolerance_3D(0, 0, 0, 0, 0, 1.0, 1.0), 0);
  EXPECT_EQ(Points_Within_Tolerance_3D(1, 1, 1, 1, 1, 1, 0.0), 0);  // |d| reaches 0
}

TEST_F(SpaceVectors, PerpendicularAndFoot) {
  double ux = 0, uy = 0, uz = 0;
  int flag = -1;
  // The line is the z axis, given by a point and a direction of length 2. The result points from
  // the line towards the point: 3, 4, 0 divided by 5.
  Perpendicular_Direction_3D(3, 4, 7, 0, 0, 0, 0, 0, 2, ux, uy, uz, flag);
  EXPECT_EQ(flag, 0);
  EXPECT_DOUBLE_EQ(ux, 0.6);
  EXPECT_DOUBLE_EQ(uy, 0.8);
  EXPECT_NEAR(uz, 0.0, 1e-15);
  Perpendicular_Direction_3D(0, 0, 7, 0, 0, 0, 0, 0, 2, ux, uy, uz, flag);  // on the line
  EXPECT_EQ(flag, 1);
  EXPECT_EQ(ux, 0.0);
  Perpendicular_Direction_3D(1, 0, 0, 0, 0, 0, 0, 0, 0, ux, uy, uz, flag);  // zero direction
  EXPECT_EQ(flag, 1);
  EXPECT_FALSE(std::isnan(ux));

  double fx = 0, fy = 0, fz = 0;
  // The foot does not depend on the length of the direction: 14 / 4 = 3.5 steps of 2 reach z = 7.
  Foot_Of_Perpendicular_3D(3, 4, 7, 0, 0, 0, 0, 0, 2, fx, fy, fz);
  EXPECT_NEAR(fx, 0.0, 1e-12);
  EXPECT_NEAR(fy, 0.0, 1e-12);
  EXPECT_NEAR(fz, 7.0, 1e-12);
  Foot_Of_Perpendicular_3D(0, 0, 5, 0, 0, 0, 0, 0, 1, fx, fy, fz);  // on the line: P
  EXPECT_EQ(fz, 5.0);
  double d = 0;
  Distance_Point_Line_3D(3, 4, 7, 0, 0, 0, 0, 0, 2, d);
  EXPECT_NEAR(d, 5.0, 1e-12);
}

TEST_F(SpaceVectors, NearestAndFarthest3D) {
  const double x[] = {0, 0, 2};
  const double y[] = {0, 0, 0};
  const double z[] = {1, -1, 0};
  int index = 0;
  double d = 0;
  Nearest_Point_3D(3, x, y, z, 0, 0, 0, index, d);
  // The first two points are both at distance 1; the earlier one wins, and indexes count from 1.
  EXPECT_EQ(index, 1);
  Farthest_Point_3D(3, x, y, z, 0, 0, 0, index, d);
  EXPECT_EQ(index, 3);
  EXPECT_EQ(d, 2.0);
}

}  // namespace

/*
 * Sends points with images that can be worked out by hand through the matrix builders, the axis
 * rotations and the instance placements. The matrix tests fill an array of sixteen numbers, stored
 * row by row with the move in the last column, and apply it to a point. The instance tests share
 * View3D_State: Set_Instance_Transform pushes a placement and changes the current matrix and mode,
 * and Save_Instance_State(2) pops it again. Pushes and pops have to balance within a test, or the
 * depth and matrix checks see a placement left behind.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "geometry/tests/view_fixture.h"
#include "geometry/transforms.h"
#include "geometry/view_projection.h"
#include "geometry/view_records.h"

namespace {

using yv::test::Look;
using Transforms = yv::test::ViewTest;

constexpr double kPi = 3.141592653589793;

// The tolerance takes up rounding, since the cosine of 90 degrees comes out near 6e-17 and not as
// 0. The text says which case or step failed.
void expectPoint(double x, double y, double z, double ex, double ey, double ez, const char* what) {
  EXPECT_NEAR(x, ex, 1e-9) << what;
  EXPECT_NEAR(y, ey, 1e-9) << what;
  EXPECT_NEAR(z, ez, 1e-9) << what;
}

TEST_F(Transforms, BuildTransformMatrixFromScaleMoveAndTurns) {
  struct Case {
    const char* what;
    // Scale, move and angles. The angles are in degrees and stand in the order z, x, y, so {0, 90,
    // 0} turns about x.
    double s[3], t[3], a[3];
    double p[3], q[3];
  };
  // The order of the steps shows in the fifth case: (1, 0, 0) scales to (3, 0, 0), turns to (0, 3,
  // 0) and moves to (0, 3, 7). Turned before scaling it would end at (0, 1, 7). In the last case
  // (0, 1, 0) goes to (0, 0, 1) about x and stays there about z, while z first would give (-1, 0,
  // 0).
  const Case cases[] = {
      {"scale 2", {2, 2, 2}, {0, 0, 0}, {0, 0, 0}, {1, 2, 3}, {2, 4, 6}},
      {"turn z 90, move 5", {1, 1, 1}, {5, 0, 0}, {90, 0, 0}, {1, 0, 0}, {5, 1, 0}},
      {"turn x 90", {1, 1, 1}, {0, 0, 0}, {0, 90, 0}, {0, 1, 0}, {0, 0, 1}},
      {"turn y 90", {1, 1, 1}, {0, 0, 0}, {0, 0, 90}, {0, 0, 1}, {1, 0, 0}},
      // Scale first, then the turn, then the move.
      {"scale x 3, turn z 90, move", {3, 1, 1}, {0, 0, 7}, {90, 0, 0}, {1, 0, 0}, {0, 3, 7}},
      // About y first, then x, then z.
      {"turns in order", {1, 1, 1}, {0, 0, 0}, {90, 90, 0}, {0, 1, 0}, {0, 0, 1}},
  };
  for (const Case& c : cases) {
    double m[16];
    Build_Transform_Matrix(c.s[0], c.s[1], c.s[2], c.t[0], c.t[1], c.t[2], c.a[0], c.a[1], c.a[2],
                           m);
    double x = c.p[0], y = c.p[1], z = c.p[2];
    Transform_Point_4x4(m, x, y, z);
    expectPoint(x, y, z, c.q[0], c.q[1], c.q[2], c.what);
    // The last row is 0 0 0 1 even when there is a move, which sits in m[3], m[7] and m[11].
    EXPECT_EQ(m[12], 0.0);
    EXPECT_EQ(m[15], 1.0);
    // The rotation builders give the same turn without scale and move.
    double r4[16], r3[9];
    Rotation_Matrix_4x4(c.a[0], c.a[1], c.a[2], r4);
    Rotation_Matrix_3x3(c.a[0], c.a[1], c.a[2], r3);
    for (int i = 0; i < 3; ++i)
      for (int j = 0; j < 3; ++j) EXPECT_NEAR(r4[4 * i + j], r3[3 * i + j], 1e-15) << c.what;
  }
}

// The scaled and turned part is kept from call to call: a matrix built
// right after one of the same scale and turns is, bit for bit, the one
// built after others.
TEST_F(Transforms, BuildTransformMatrixTheSameAfterAnyOtherCall) {
  // Three scales, then the angles about z, x and y. The key with -0.0 equals the first one under
  // ==, though its bits differ.
  const double keys[][6] = {{1, 1, 1, 0, 0, 0},    {1, 1, 1, 30, 0, 0},  {2, 1, 0.5, 10, 20, 30},
                            {1, 1, 1, -0.0, 0, 0}, {-1, 1, 1, 0, 0, 90}, {1, 1, 1, 0, 0, 0}};
  const double moves[][3] = {{0, 0, 0}, {123.25, -7.5, 3}, {-1e6, 2.5e-3, 0}};
  auto build = [](const double* k, const double* t, double* m) {
    Build_Transform_Matrix(k[0], k[1], k[2], t[0], t[1], t[2], k[3], k[4], k[5], m);
  };
  for (const auto& k : keys) {
    for (const auto& t : moves) {
      double afterOther[16], afterSame[16];
      // For the other keys this puts a different scale and turn in the kept part, so that k has to
      // be worked out anew on the next line.
      build(keys[2], moves[1], afterOther);
      build(k, t, afterOther);
      // Leaves the scale and turn of k in the kept part. A move that slipped into that part would
      // show in the next build.
      build(k, moves[2], afterSame);
      build(k, t, afterSame);
      // Compares bytes because == would let 0.0 pass for -0.0.
      EXPECT_EQ(std::memcmp(afterOther, afterSame, sizeof afterSame), 0) << k[0] << " " << k[3];
    }
  }
}

TEST_F(Transforms, MatrixFromAxesPlacesTheFrameAtTheOrigin) {
  // Read row by row: (1, 2, 3) becomes (-2, 1, 3), and the origin added gives (8, 21, 33). Taken
  // column by column the result would be (12, 19, 33).
  const double axes[9] = {0, -1, 0, 1, 0, 0, 0, 0, 1};
  double m[16];
  Matrix_From_Axes(10, 20, 30, axes, m);
  double x = 1, y = 2, z = 3;
  Transform_Point_4x4(m, x, y, z);
  expectPoint(x, y, z, 8, 21, 33, "frame");
}

// Angles are in radians here, unlike those of Build_Transform_Matrix. In the first case (2, 0, 0)
// lies at (1, 0, 0) from the centre, turns to (0, 1, 0) and returns as (1, 1, 0).
TEST_F(Transforms, RotationAboutAnAxisThroughACentre) {
  struct Case {
    double axis[3], angle, centre[3], p[3];
    double q[3], reverse[3];
  };
  const Case cases[] = {
      {{0, 0, 1}, kPi / 2, {1, 0, 0}, {2, 0, 0}, {1, 1, 0}, {1, -1, 0}},
      {{1, 0, 0}, kPi, {0, 5, 5}, {0, 6, 5}, {0, 4, 5}, {0, 4, 5}},
      {{0, 1, 0}, kPi / 2, {0, 0, 0}, {0, 0, 1}, {1, 0, 0}, {-1, 0, 0}},
  };
  for (const Case& c : cases) {
    double x = 0, y = 0, z = 0;
    Rotate_About_Axis(c.axis[0], c.axis[1], c.axis[2], c.angle, c.centre[0], c.centre[1],
                      c.centre[2], c.p[0], c.p[1], c.p[2], x, y, z);
    expectPoint(x, y, z, c.q[0], c.q[1], c.q[2], "forward");
    // Starts from the same point p and not from the forward result, so it checks the turn by the
    // opposite angle. For the half turn both directions agree.
    Rotate_About_Axis_Reverse(c.axis[0], c.axis[1], c.axis[2], c.angle, c.centre[0], c.centre[1],
                              c.centre[2], c.p[0], c.p[1], c.p[2], x, y, z);
    expectPoint(x, y, z, c.reverse[0], c.reverse[1], c.reverse[2], "reverse");
  }
  double r[9];
  Axis_Rotation_Matrix(0, 0, 1, kPi / 2, r);
  double wx = 0, wy = 0, wz = 0;
  Apply_Rotation_3x3(r, 1, 0, 0, wx, wy, wz);
  expectPoint(wx, wy, wz, 0, 1, 0, "apply");
}

TEST_F(Transforms, InstanceInAPlainViewDrawsThroughItsPlacementAndPopsBackExactly) {
  double before[16];
  std::memcpy(before, View3D_State.currentMatrix, sizeof before);
  EXPECT_EQ(Set_Instance_Transform(1, 1, 1, 5, 0, 0, 90, 0, 0), 0);
  EXPECT_EQ(View3D_State.currentMode, yv::kViewAlongZ);
  EXPECT_EQ(View3D_State.instanceFlag, 1);
  EXPECT_EQ(yv::instanceDepth(), 1);
  double u = 0, v = 0;
  View_Project_Point(1, 0, 0, u, v);
  EXPECT_NEAR(u, 5.0, 1e-12);
  EXPECT_NEAR(v, 1.0, 1e-12);
  double x = 1, y = 0, z = 0;
  Instance_Transform_Point(x, y, z);
  expectPoint(x, y, z, 5, 1, 0, "instance point");
  Save_Instance_State(2);
  EXPECT_EQ(View3D_State.currentMode, yv::kViewPlain);
  EXPECT_EQ(View3D_State.instanceFlag, 0);
  // A byte comparison: a matrix brought back by arithmetic and off in its last bit would fail.
  EXPECT_EQ(std::memcmp(before, View3D_State.currentMatrix, sizeof before), 0);
  EXPECT_EQ(yv::instanceDepth(), 0);
  Save_Instance_State(2);  // nothing left to pop
  EXPECT_EQ(yv::instanceDepth(), 0);
}

// The placement set last acts first: (1, 1, 0) doubles to (2, 2, 0) and then moves to (12, 2, 0).
// The other way round x would be 22.
TEST_F(Transforms, NestedInstancesComposeInnermostFirst) {
  look(1, Look{{0, 0, 1000}, {0, 0, 0}, {0, 1, 0}}, yv::kViewParallel);
  Set_Instance_Transform(1, 1, 1, 10, 0, 0, 0, 0, 0);
  Set_Instance_Transform(2, 2, 2, 0, 0, 0, 0, 0, 0);
  double x = 1, y = 1, z = 0;
  Instance_Transform_Point(x, y, z);
  expectPoint(x, y, z, 12, 2, 0, "composite");
  double lx = 0, ly = 0, lz = 0;
  Apply_Last_Instance(1, 1, 0, lx, ly, lz);
  expectPoint(lx, ly, lz, 2, 2, 0, "innermost alone");
  EXPECT_EQ(View3D_State.currentMode, yv::kViewParallel);
  Save_Instance_State(2);
  Save_Instance_State(2);
  EXPECT_EQ(View3D_State.instanceFlag, 0);
  Instance_Transform_Copy(1, 1, 0, lx, ly, lz);
  expectPoint(lx, ly, lz, 1, 1, 0, "no instance");
}

TEST_F(Transforms, ASingularPlacementIsReportedAndKeepsTheInverses) {
  look(1, Look{{0, 0, 1000}, {0, 0, 0}, {0, 1, 0}}, yv::kViewParallel);
  double inverse[16];
  std::memcpy(inverse, View3D_State.currentInverse, sizeof inverse);
  // Scale 0 in x flattens space onto a plane, so the matrix has no inverse, and dividing by its
  // zero determinant would leave infinities or NaN in the state.
  EXPECT_EQ(Set_Instance_Transform(0, 1, 1, 0, 0, 0, 0, 0, 0), 1);
  for (int i = 0; i < 16; ++i) EXPECT_TRUE(std::isfinite(View3D_State.currentInverse[i]));
  EXPECT_EQ(std::memcmp(inverse, View3D_State.currentInverse, sizeof inverse), 0);
  Save_Instance_State(2);
}

TEST_F(Transforms, InstanceBoxExtents) {
  // The order is largest then smallest for x, y and z in turn. After 45 degrees about z the corner
  // (1, -1) lies at (1.414, 0), so x and y reach the square root of 2 while z keeps its 1.
  const double box[6] = {1, -1, 1, -1, 1, -1};
  double e[6];
  Instance_Box_Extents(box, e);
  for (int i = 0; i < 6; ++i) EXPECT_EQ(e[i], box[i]);
  Set_Instance_Transform(1, 1, 1, 0, 0, 0, 45, 0, 0);
  Instance_Box_Extents(box, e);
  const double r = std::sqrt(2.0);
  const double expected[6] = {r, -r, r, -r, 1, -1};
  for (int i = 0; i < 6; ++i) EXPECT_NEAR(e[i], expected[i], 1e-12) << i;
  Save_Instance_State(2);
}

}  // namespace

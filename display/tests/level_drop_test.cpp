// Dropping points onto a level along the view direction, and for curves
// along the line towards the eye.
#include <gtest/gtest.h>

#include "display/transform_stack.h"
#include "display/view_transforms.h"
#include "geometry/view_projection.h"
#include "geometry/view_records.h"

namespace {

// Eye and target are global view state. The drop direction comes from their difference, the curve
// drop from the eye's position.
void lookFrom(double ex, double ey, double ez, double tx, double ty, double tz) {
  View3D_State.currentEye[0] = ex;
  View3D_State.currentEye[1] = ey;
  View3D_State.currentEye[2] = ez;
  View3D_State.currentTarget[0] = tx;
  View3D_State.currentTarget[1] = ty;
  View3D_State.currentTarget[2] = tz;
}

// Transformation k moves points by (dx, dy, dz) with its pair on.
void translate(int k, double dx, double dy, double dz) {
  // The matrix is stored by rows, so the shifts sit at the end of the first three rows. Starting
  // from the identity removes what an earlier use left. Two transformations share one switch: 1
  // and 2 use pair 1, 9 uses pair 5.
  double* m = yv::transformMatrix(k);
  Identity_Matrix_4x4(m);
  m[3] = dx;
  m[7] = dy;
  m[11] = dz;
  yv::transformPairOn((k + 1) / 2) = 1;
}

TEST(LevelDrop, AlongTheViewDirection) {
  const struct {
    const char* name;
    double eye[3], target[3];
    double x, y, z;  // (0, 0, 5) dropped onto level 1
    int parallel;
  } cases[] = {
      {"from above", {0, 0, 100}, {0, 0, 0}, 0, 0, 1, 0},
      {"slanted", {0, -10, 10}, {0, 0, 0}, 0, 4, 1, 0},
      {"from the side: only z", {0, -100, 0}, {0, 0, 0}, 0, 0, 1, 1},
      {"from the side, off the axis: only z", {30, -100, 5}, {30, 0, 5}, 0, 0, 1, 1},
  };
  // In the slanted case the direction is (0, 10, -10): falling 4 from z = 5 to 1 moves y by 4. A
  // level direction never reaches the level, so only z is set and parallel becomes 1.
  for (const auto& c : cases) {
    lookFrom(c.eye[0], c.eye[1], c.eye[2], c.target[0], c.target[1], c.target[2]);
    double x = 0, y = 0, z = 5;
    // Starting at -1 shows that the call writes the flag in both outcomes.
    int parallel = -1;
    Transform_Onto_Level_Checked(x, y, z, 1.0, parallel);
    EXPECT_NEAR(x, c.x, 1e-12) << c.name;
    EXPECT_NEAR(y, c.y, 1e-12) << c.name;
    EXPECT_NEAR(z, c.z, 1e-12) << c.name;
    EXPECT_EQ(parallel, c.parallel) << c.name;
    double u = 0, v = 0, w = 5;
    Transform_Onto_Level(u, v, w, 1.0);
    EXPECT_NEAR(v, c.y, 1e-12) << c.name << " unchecked";
    EXPECT_NEAR(w, c.z, 1e-12) << c.name << " unchecked";
  }
}

TEST(LevelDrop, PointAndViewTakenIntoTheCirclePlaneFirst) {
  lookFrom(0, -10, 10, 0, 0, 0);
  translate(1, 0, 0, -2);  // the view moves with the frame: its direction stays
  // The shift takes z from 7 to 5, and the drop to 1 then moves y by 4; without the shift it would
  // move by 6.
  double x = 0, y = 0, z = 7;
  Transform_Onto_Level(x, y, z, 1.0);
  EXPECT_NEAR(x, 0.0, 1e-12);
  EXPECT_NEAR(y, 4.0, 1e-12);
  EXPECT_NEAR(z, 1.0, 1e-12);
}

TEST(LevelDrop, CurvePointsGoAwayFromTheEye) {
  const struct {
    const char* name;
    double eye[3];
    double x, z;  // (5, 0, 5) onto level 0
  } cases[] = {
      {"eye above the axis", {0, 0, 10}, 10, 0},
      {"eye at the point's height: only z", {0, 0, 5}, 5, 0},
  };
  // From the eye at (0, 0, 10) the line through (5, 0, 5) goes 5 across for 5 down, so it meets
  // level 0 at x = 10.
  for (const auto& c : cases) {
    lookFrom(c.eye[0], c.eye[1], c.eye[2], 0, 0, 0);
    double x = 5, y = 0, z = 5;
    Transform_Curve_Onto_Level(x, y, z, 0.0);
    EXPECT_NEAR(x, c.x, 1e-12) << c.name;
    EXPECT_NEAR(y, 0.0, 1e-12) << c.name;
    EXPECT_NEAR(z, c.z, 1e-12) << c.name;
  }
  lookFrom(0, 0, 10, 0, 0, 0);
  translate(9, 0, 0, 5);  // point and eye both 5 higher: (5, 0, 10), eye (0, 0, 15)
  double x = 5, y = 0, z = 5;
  Transform_Curve_Onto_Level(x, y, z, 0.0);
  // Still 5 across for 5 down, but now with 10 left to fall from the shifted point: 5 + 10 = 15.
  EXPECT_NEAR(x, 15.0, 1e-12);
  EXPECT_NEAR(z, 0.0, 1e-12);
}

}  // namespace

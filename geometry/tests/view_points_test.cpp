#include <gtest/gtest.h>

#include <cmath>

#include "geometry/local_axes.h"
#include "geometry/tests/view_fixture.h"
#include "geometry/view_points.h"
#include "geometry/view_projection.h"
#include "geometry/view_records.h"
#include "graphics/highlight_state.h"
#include "graphics/pen_state.h"

namespace {

using yv::test::Look;

class ViewPoints : public yv::test::ViewTest {
 protected:
  void TearDown() override {
    Pen_State.highlightMode = 0;
    ViewTest::TearDown();
  }
};

TEST_F(ViewPoints, PlainViewDropsOntoTheDrawingPlane) {
  double x = 3, y = 4, z = 99;
  Unproject_To_Drawing_Plane(x, y, z);
  EXPECT_EQ(x, 3.0);
  EXPECT_EQ(y, 4.0);
  EXPECT_EQ(z, 0.0);
  Drawing_Plane.plane[3] = -5.0;  // the level command at 5
  z = 99;
  View_Point_To_Model(x, y, z);
  EXPECT_EQ(z, 5.0);
}

TEST_F(ViewPoints, PlainViewOntoATiltedPlane) {
  const double s = std::sqrt(0.5);
  Drawing_Plane.plane[0] = 0;
  Drawing_Plane.plane[1] = -s;
  Drawing_Plane.plane[2] = s;
  Drawing_Plane.plane[3] = 0;  // z = y
  Drawing_Plane.on = 1;
  double x = 3, y = 4, z = 0;
  Unproject_To_Drawing_Plane(x, y, z);
  EXPECT_NEAR(z, 4.0, 1e-12);
  // A vertical plane cannot be met from above: the point stays.
  Drawing_Plane.plane[1] = 1;
  Drawing_Plane.plane[2] = 0;
  x = 3, y = 4, z = 7;
  Unproject_To_Drawing_Plane(x, y, z);
  EXPECT_EQ(z, 7.0);
}

TEST_F(ViewPoints, ParallelViewSlidesAlongTheLineOfSight) {
  const double d = View3D_State.defaultEyeDistance;
  look(1, Look{{-d, -d, d}, {0, 0, 0}, {0, 0, 1}}, yv::kViewParallel);
  double x = 0, y = 0, z = 0;
  View_Point_To_Model(x, y, z);
  EXPECT_NEAR(x, 0.0, 1e-6);
  EXPECT_NEAR(y, 0.0, 1e-6);
  EXPECT_NEAR(z, 0.0, 1e-6);
  // Any depth along the same view position meets the plane at one point.
  double p[3] = {2, 3, 0};
  double u = 0, v = 0, depth = 0;
  View_Project_Point_Depth(p[0], p[1], p[2], u, v, depth);
  x = u, y = v, z = depth + 123.0;
  Unproject_To_Drawing_Plane(x, y, z);
  EXPECT_NEAR(x, 2.0, 1e-6);
  EXPECT_NEAR(y, 3.0, 1e-6);
  EXPECT_NEAR(z, 0.0, 1e-6);
}

TEST_F(ViewPoints, SideViewLooksAlongTheDrawingPlane) {
  // Looking along y onto the plane z = 0: the line of sight lies in the
  // plane, so the point goes onto the plane across the line of sight.
  look(1, Look{{0, -1000, 0}, {0, 0, 0}, {0, 0, 1}}, yv::kViewParallel);
  double x = 5, y = 7, z = -1000;
  Unproject_To_Drawing_Plane(x, y, z);
  EXPECT_NEAR(x, 5.0, 1e-9);
  EXPECT_NEAR(y, 0.0, 1e-9);
  EXPECT_NEAR(z, 7.0, 1e-9);
}

TEST_F(ViewPoints, PerspectiveViewGivesThePointAtTheDepth) {
  look(1, Look{{0, 0, 100}, {0, 0, 0}, {0, 1, 0}}, yv::kViewPerspective);
  const double p[3] = {10, 20, -30};
  double u = 0, v = 0, depth = 0;
  View_Project_Point_Depth(p[0], p[1], p[2], u, v, depth);
  double x = u, y = v, z = depth;
  Unproject_To_Drawing_Plane(x, y, z);
  EXPECT_NEAR(x, 10.0, 1e-9);
  EXPECT_NEAR(y, 20.0, 1e-9);
  EXPECT_NEAR(z, -30.0, 1e-9);
}

TEST_F(ViewPoints, AxisLockAlongZInASideView) {
  look(1, Look{{0, -1000, 0}, {0, 0, 0}, {0, 0, 1}}, yv::kViewParallel);
  Pen_State.highlightMode = yv::kAxisLockZ;
  Highlight_State.axisLockPoint[0] = 1;
  Highlight_State.axisLockPoint[1] = 2;
  Highlight_State.axisLockPoint[2] = 0;
  for (double h : {-4.0, 0.5, 12.0}) {
    // A click somewhat off the axis at height h.
    double x = 1.7, y = h, z = -1000;
    View_Point_To_Model(x, y, z);
    EXPECT_NEAR(x, 1.0, 1e-9) << h;
    EXPECT_NEAR(y, 2.0, 1e-9) << h;
    // The height follows the cursor (measured from the eye, so within a
    // few thousandths of the clicked height here).
    EXPECT_NEAR(z, h, 0.005 * std::fabs(h)) << h;
  }
}

TEST_F(ViewPoints, ProjectToLevel) {
  look(1, Look{{0, 0, 1000}, {0, 0, 0}, {0, 1, 0}}, yv::kViewParallel);
  double x = 3, y = 4, z = 0;
  EXPECT_EQ(Project_To_Level(x, y, z, 5.0), 0);
  EXPECT_NEAR(z, 5.0, 1e-9);
  EXPECT_NEAR(x, 3.0 * 995.0 / 1000.0, 1e-9);  // along the ray to the eye
  // Seen from the side the line of sight never meets the level: the point
  // stays where it was and the failure is reported.
  look(2, Look{{0, -1000, 0}, {0, 0, 0}, {0, 0, 1}}, yv::kViewParallel);
  x = 3, y = 4, z = 0;
  EXPECT_EQ(Project_To_Level(x, y, z, 5.0), 1);
  EXPECT_EQ(x, 3.0);
  EXPECT_EQ(y, 4.0);
  EXPECT_EQ(z, 0.0);
}

}  // namespace

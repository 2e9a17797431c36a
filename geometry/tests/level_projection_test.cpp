// A point seen on the screen brought onto a level of the local axes: along
// the line of sight of the view it is seen in.
#include <gtest/gtest.h>

#include "geometry/level_projection.h"
#include "geometry/local_axes.h"
#include "geometry/tests/view_fixture.h"

namespace {

using yv::test::Look;

class LevelProjection : public yv::test::ViewTest {
 protected:
  void TearDown() override {
    yv::resetLocalAxes();
    ViewTest::TearDown();
  }
};

struct LevelCase {
  const char* name;
  Look look;
  int mode;  // -100: the plain view, no viewport set up
  double point[3], level, want[3];
};

TEST_F(LevelProjection, ThePointMovesAlongTheLineOfSightOntoTheLevel) {
  const LevelCase cases[] = {
      {"plan", {}, -100, {3, 4, 7}, 2, {3, 4, 2}},
      {"isometric",
       {{10, 10, 10}, {0, 0, 0}, {0, 0, 1}},
       yv::kViewParallel,
       {0, 0, 5},
       0,
       {-5, -5, 0}},
      // The line of sight lies in the level: the point drops straight down.
      {"side", {{100, 0, 0}, {0, 0, 0}, {0, 0, 1}}, yv::kViewParallel, {1, 2, 3}, 0, {1, 2, 0}},
      // In perspective the line runs from the eye through the point.
      {"perspective",
       {{0, 0, 10}, {0, 0, 0}, {0, 1, 0}},
       yv::kViewPerspective,
       {1, 0, 5},
       0,
       {2, 0, 0}},
  };
  for (const LevelCase& c : cases) {
    yv::resetView3D();
    if (c.mode != -100) look(1, c.look, c.mode);
    double x = c.point[0], y = c.point[1], z = c.point[2];
    Point_Onto_Level_In_View(x, y, z, c.level);
    EXPECT_NEAR(x, c.want[0], 1e-9) << c.name;
    EXPECT_NEAR(y, c.want[1], 1e-9) << c.name;
    EXPECT_DOUBLE_EQ(z, c.want[2]) << c.name;
  }
}

TEST_F(LevelProjection, TheResultIsInLocalCoordinates) {
  const double kNoAxes[9] = {};
  // Local axes at (10, 0, 0), turned 90 degrees about z: world x is local -y.
  ASSERT_EQ(Set_Local_Axes(10, 0, 0, 90, 0, 0, kNoAxes, yv::kAxesFromAngles), 0);
  Save_Local_Axes(1);
  look(1, Look{{10, 10, 10}, {0, 0, 0}, {0, 0, 1}}, yv::kViewParallel);
  double x = 10, y = 0, z = 5;  // the local origin, 5 above it
  Point_Onto_Level_In_View(x, y, z, 0);
  // World (10, 0, 5) goes to world (5, -5, 0), which is local (-5, 5, 0).
  EXPECT_NEAR(x, -5, 1e-9);
  EXPECT_NEAR(y, 5, 1e-9);
  EXPECT_DOUBLE_EQ(z, 0);
}

}  // namespace

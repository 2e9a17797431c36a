#include "geometry/plane_geometry.h"
#include "geometry/tests/view_fixture.h"

namespace {

using yv::test::ViewTest;

struct OnLineCase {
  double p[3];
  int modeIn;
  int modeOut;
  bool message;
  bool exchanged;
};

class SpacePointOnLine : public ViewTest, public ::testing::WithParamInterface<OnLineCase> {};

TEST_P(SpacePointOnLine, ResultMessageAndTurn) {
  const OnLineCase& c = GetParam();
  double a[3] = {0, 0, 0};
  double b[3] = {10, 10, 10};
  int mode = c.modeIn;
  Check_Point_On_Line_3D(c.p[0], c.p[1], c.p[2], a[0], a[1], a[2], b[0], b[1], b[2], mode);
  EXPECT_EQ(mode, c.modeOut);
  EXPECT_EQ(shown(174), c.message);
  EXPECT_EQ(a[0], c.exchanged ? 10.0 : 0.0);
  EXPECT_EQ(b[0], c.exchanged ? 0.0 : 10.0);
}

INSTANTIATE_TEST_SUITE_P(
    Table, SpacePointOnLine,
    ::testing::Values(OnLineCase{{5, 5, 5}, 1, 0, false, false},       // on the line
                      OnLineCase{{5, 5, 6}, 1, 1, true, false},        // off: message, mode 1
                      OnLineCase{{5, 5, 6}, 2, 1, true, false},        // any nonzero mode
                      OnLineCase{{5, 5, 6}, 0, 1, false, false},       // mode 0: no message
                      OnLineCase{{10, 10, 10}, 1, 0, false, true},     // at B: ends exchanged
                      OnLineCase{{20, 20, 20}, 1, 0, false, false}));  // beyond B, on the line

TEST_F(ViewTest, ProjectedDistanceInAPlainViewIgnoresDepth) {
  EXPECT_DOUBLE_EQ(Projected_Distance_2D(0, 0, 0, 3, 4, 100), 5.0);
}

TEST_F(ViewTest, ProjectedDistanceFollowsTheView) {
  // Looking along x, the x difference disappears and y and z remain.
  const double eye[3] = {100, 0, 0};
  const double target[3] = {0, 0, 0};
  const double up[3] = {0, 0, 1};
  yv::test::setViewport(1, eye, target, up, 1);
  EXPECT_NEAR(Projected_Distance_2D(0, 0, 0, 50, 3, 4), 5.0, 1e-9);
}

}  // namespace

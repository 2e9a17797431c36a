// One step of the view navigation and one frame of a fly-over.
#include "geometry/view_navigation.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "console/macro_state.h"
#include "geometry/tests/view_fixture.h"
#include "geometry/view_records.h"
#include "geometry/view_setup.h"

namespace {

namespace N = yv::navigation;
const double kHalf = std::sqrt(0.5);
using yv::test::Look;

class ViewNavigation : public yv::test::ViewTest {
 protected:
  void SetUp() override {
    ViewTest::SetUp();
    yv::resetMacroState();
    yv::viewNavigationFlag() = 1;
    View3D_State.stepAngle = 90;
  }
  void TearDown() override {
    yv::resetMacroState();
    ViewTest::TearDown();
  }
  static double eye(int c, int n = 1) {
    return View3D_State.View3D_Eye_Table[yv::kEyeX + c][n - 1];
  }
  static double up(int c, int n = 1) { return View3D_State.View3D_Eye_Table[yv::kUpX + c][n - 1]; }
};

TEST_F(ViewNavigation, EachKeyMovesTheEyeOfTheCurrentViewport) {
  struct Case {
    Look from;
    int mode;
    int code;
    double eye[3], up[3];
    int modeAfter;
  } cases[] = {
      // A quarter turn about z through the target, either way.
      {{{100, 0, 0}, {0, 0, 0}, {0, 0, 1}}, 1, N::kTurnRight, {0, 100, 0}, {0, 0, 1}, 1},
      {{{100, 0, 0}, {0, 0, 0}, {0, 0, 1}}, 1, N::kTurnLeft, {0, -100, 0}, {0, 0, 1}, 1},
      // Tilt in a plain view: up along y, the eye on the circle about the target.
      {{{0, 0, 100}, {0, 0, 0}, {0, 1, 0}}, 0, N::kTiltUp, {0, 100, 0}, {0, 1, 0}, 1},
      {{{0, 0, 100}, {0, 0, 0}, {0, 1, 0}}, 0, N::kTiltDown, {0, -100, 0}, {0, 1, 0}, 1},
      // Tilt in a 3D view: over the top in the screen's vertical plane; the
      // up points from the old eye to the old top of the screen ahead.
      {{{100, 0, 0}, {0, 0, 0}, {0, 0, 1}}, 1, N::kTiltUp, {0, 0, 100}, {-kHalf, 0, kHalf}, 1},
      {{{0, 0, 10}, {0, 0, 0}, {0, 1, 0}}, 1, N::kFarther, {0, 0, 20}, {0, 1, 0}, 1},
      {{{0, 0, 10}, {0, 0, 0}, {0, 1, 0}}, 1, N::kCloser, {0, 0, 5}, {0, 1, 0}, 1},
  };
  for (const Case& c : cases) {
    look(1, c.from, c.mode);
    View_Navigation_Key(c.code);
    for (int k = 0; k < 3; ++k) {
      EXPECT_NEAR(eye(k), c.eye[k], 1e-9) << c.code << " eye " << k;
      EXPECT_NEAR(up(k), c.up[k], 1e-9) << c.code << " up " << k;
    }
    EXPECT_EQ(View3D_State.viewportMode[1], c.modeAfter) << c.code;
    EXPECT_EQ(View3D_State.viewportMode[0], 1) << "the view is selected again";
  }
}

TEST_F(ViewNavigation, FartherTwiceDoublesTwice) {
  look(1, Look{{0, 0, 10}, {0, 0, 0}, {0, 1, 0}}, 1);
  View_Navigation_Key(N::kFarther);
  View_Navigation_Key(N::kFarther);
  EXPECT_EQ(eye(2), 40);
}

TEST_F(ViewNavigation, PerspectiveStaysOnThroughAStep) {
  look(1, Look{{100, 0, 0}, {0, 0, 0}, {0, 0, 1}}, yv::kViewPerspective);
  ASSERT_EQ(View3D_State.perspective, 1);
  View_Navigation_Key(N::kTiltUp);
  EXPECT_EQ(View3D_State.viewportMode[1], yv::kViewPerspective);
  EXPECT_EQ(View3D_State.perspective, 1);
}

// Closer halves the eye's offset from the target; far out it halves again
// until the eye is within the limit, and the eye stays on its line of sight
// even when the target is far from the origin.
TEST_F(ViewNavigation, CloserHalvesTheOffsetUntilTheEyeIsWithinTheLimit) {
  struct Case {
    double eye[3], target[3], limit, expected[3];
  } cases[] = {
      {{0, 0, 1e6}, {0, 0, 0}, 20000, {0, 0, 15625}},  // six halvings
      {{0, 0, 100}, {0, 0, 0}, 20000, {0, 0, 50}},     // at least once
      {{100, 0, 0}, {60, 0, 0}, 20000, {80, 0, 0}},    // along the line of sight
      // A target beyond the limit: the repeats are bounded, the eye tends
      // to the target and never leaves the line of sight.
      {{50000, 0, 0}, {30000, 0, 0}, 20000, {30000, 0, 0}},
  };
  for (const Case& c : cases) {
    double e[3] = {c.eye[0], c.eye[1], c.eye[2]};
    yv::closerEye(e, c.target, c.limit);
    for (int k = 0; k < 3; ++k) EXPECT_NEAR(e[k], c.expected[k], 1e-6) << c.eye[0] << " " << k;
  }
}

TEST_F(ViewNavigation, CloserUsesTheDrawingsBaseScaleForTheLimit) {
  look(1, Look{{0, 0, 1e6}, {0, 0, 0}, {0, 1, 0}}, 1);
  View_Navigation_Key(N::kCloser);
  EXPECT_EQ(eye(2), 15625);
}

TEST_F(ViewNavigation, EveryStepIsRecordedAndNothingMovesWithoutTheFlag) {
  look(1, Look{{0, 0, 10}, {0, 0, 0}, {0, 1, 0}}, 1);
  yv::startRecording();
  View_Navigation_Key(N::kFarther);
  ASSERT_FALSE(yv::recordedLines().empty());
  const std::string& line = yv::recordedLines().back();
  EXPECT_NE(line.find(" 998"), std::string::npos) << line;
  EXPECT_NE(line.find("AR_KEY"), std::string::npos) << line;
  yv::viewNavigationFlag() = 0;
  const std::size_t lines = yv::recordedLines().size();
  View_Navigation_Key(N::kFarther);
  EXPECT_EQ(eye(2), 20);
  EXPECT_EQ(yv::recordedLines().size(), lines);
}

TEST_F(ViewNavigation, SetEyeViewLooksFromTheEyeWithAndWithoutFitAndModel) {
  struct Case {
    int fit, model, perspective, mode;
  } cases[] = {{0, 0, 0, yv::kViewParallel},
               {1, 0, 0, yv::kViewParallel},
               {0, 1, 1, yv::kViewPerspective},
               {1, 1, 0, yv::kViewParallel}};
  for (const Case& c : cases) {
    yv::resetView3D();
    View3D_State.fitAfterStep = c.fit;
    View3D_State.modelAfterStep = c.model;
    View3D_State.perspective = c.perspective;
    int status = 9;
    Set_Eye_View(100, 0, 0, 0, 0, 0, 0, 0, 1, 7, status);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(eye(0), 100);
    EXPECT_EQ(up(2), 1);
    EXPECT_EQ(View3D_State.viewportMode[1], c.mode) << c.fit << c.model;
    EXPECT_EQ(View3D_State.viewportMode[0], 1);
    EXPECT_EQ(View3D_State.currentEye[0], 100);
  }
}

}  // namespace

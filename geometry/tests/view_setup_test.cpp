/*
 * Runs the view set-up where it needs no scripted dialog: perspective on and off by argument, the
 * reset of the viewports, and finishViewSetup, which derives a viewport's mode from the look in
 * the eye table and selects that viewport. Results are read from the global View3D_State.
 */
#include <gtest/gtest.h>

#include "gui/message_boxes.h"
#include "geometry/tests/view_fixture.h"
#include "geometry/view_projection.h"
#include "geometry/view_records.h"
#include "geometry/view_setup.h"

namespace {

using yv::test::Look;
using ViewSetup = yv::test::ViewTest;

TEST_F(ViewSetup, PerspectiveOnAndOffForAViewport) {
  int status = 9;
  View_3D_Setup(1, status, yv::kPerspectiveOn);
  EXPECT_EQ(status, 0);
  EXPECT_EQ(View3D_State.viewportMode[1], yv::kViewPerspective);
  EXPECT_EQ(View3D_State.currentMode, yv::kViewPerspective);
  EXPECT_EQ(View3D_State.perspective, 1);
  View_3D_Setup(1, status, yv::kPerspectiveOff);
  // The plan look-at is shown as a plain view.
  EXPECT_EQ(View3D_State.viewportMode[1], yv::kViewPlain);
  EXPECT_EQ(View3D_State.perspective, 0);
}

TEST_F(ViewSetup, FinishGivesTheModeOfTheLook) {
  struct Case {
    Look look;
    int mode;
  };
  // Plain needs more than a vertical line of sight. The third look also goes straight down, but
  // its target is off the origin and its up is turned, so it is only along z.
  const Case cases[] = {
      {{{0, 0, 500}, {0, 0, 0}, {0, 1, 0}}, yv::kViewPlain},
      {{{0, 0, -500}, {0, 0, 0}, {0, -1, 0}}, yv::kViewAlongZ},  // from below
      {{{3, 3, 500}, {3, 3, 0}, {1, 1, 0}}, yv::kViewAlongZ},
      {{{-500, -500, 500}, {0, 0, 0}, {0, 0, 1}}, yv::kViewParallel},
  };
  for (const Case& c : cases) {
    auto& t = View3D_State.View3D_Eye_Table;
    for (int k = 0; k < 3; ++k) {
      t[yv::kEyeX + k][1] = c.look.eye[k];
      t[yv::kTargetX + k][1] = c.look.target[k];
      t[yv::kUpX + k][1] = c.look.up[k];
    }
    // Starts from parallel, so that the plain and along-z results must come from the look and not
    // from the old mode.
    View3D_State.viewportMode[2] = yv::kViewParallel;
    yv::finishViewSetup(2);
    EXPECT_EQ(View3D_State.viewportMode[2], c.mode) << c.look.eye[0];
    EXPECT_EQ(View3D_State.viewportMode[0], 2);
  }
}

TEST_F(ViewSetup, ResetPutsEveryViewportBackToThePlan) {
  look(3, Look{{100, 0, 0}, {0, 0, 0}, {0, 0, 1}}, yv::kViewParallel);
  Mark_Drawing_3D();
  int status = 9;
  // Viewport 0 stands for no single viewport: it resets them and clears the drawing's 3D flag.
  View_3D_Setup(0, status, 0);
  EXPECT_EQ(status, 0);
  EXPECT_EQ(View3D_State.viewportMode[3], yv::kViewPlain);
  EXPECT_EQ(View3D_State.currentMode, yv::kViewPlain);
  EXPECT_EQ(View3D_State.drawing3D, 0);
  EXPECT_EQ(Is_3D_Active(), 0);
}

// Nobody answers the standard-view list: the command ends as cancelled.
TEST_F(ViewSetup, AnUnansweredListIsACancel) {
  const yv::test::Unanswered_Questions nobody;
  int status = 0;
  View_3D_Setup(1, status, 0);
  EXPECT_EQ(status, 1);
  EXPECT_EQ(nobody.count(), 1);
}

}  // namespace

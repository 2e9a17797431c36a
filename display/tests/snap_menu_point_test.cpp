// What the snap menu does with the pointer: the base point picked inside the
// menu in a command's first phase (an existing point, or a position the user
// accepts), and the pan that runs in the middle of the command.
#include <gtest/gtest.h>

#include "base/text_window.h"
#include "console/prompt_form.h"
#include "gui/dialog_script.h"
#include "database/layers.h"
#include "database/point_operations.h"
#include "console/prompt_line.h"
#include "geometry/drawing_scale.h"
#include "display/snap_menu.h"
#include "display/tests/snap_menu_fixture.h"
#include "display/tests/zoom_fixture.h"
#include "graphics/pen_state.h"
#include "shell/ini_access.h"

namespace {

class SnapMenuPointer : public zoomtest::ZoomDrawingTest {  // a line (0, 0) to (100, 50)
 protected:
  void SetUp() override {
    ZoomDrawingTest::SetUp();
    yv::resetLayerTable();  // the line's layer shown: its points can be picked
    yv::test::clearDialogScript();
    Pen_State.snapMenuLayout = 0;
    Pen_State.commandPhase = 1;
    Pen_State.defaultSnapMode = 0;
    Pen_State.snapMode = 6;
    yv::keepLastPoint(4, 5, 6);
    Drawing_Scale_Common.displaySize = 5.0;  // the pick size, world units
  }
  void TearDown() override {
    yv::test::clearDialogScript();
    ZoomDrawingTest::TearDown();
  }
  static int choose(char key) {
    int code = 0, repeat = 0;
    Choose_Snap_Mode(code, key, 0, repeat);
    return code;
  }
  static void expectLastPoint(double x, double y, const char* name) {
    EXPECT_NEAR(Last_Point_Common.x, x, 1e-9) << name;
    EXPECT_NEAR(Last_Point_Common.y, y, 1e-9) << name;
  }
};

TEST_F(SnapMenuPointer, TheFirstPhasePicksTheBasePointInsideTheMenu) {
  struct Case {
    const char* name;
    char key;
    double x, y;  // the click, world
    int answer;   // to the question for a position off every point (0: not asked)
    int code;
    double lastX, lastY;
    int message;
  } cases[] = {
      {"an existing point", 'T', 99, 50, 0, 15, 100, 50, 3442},
      {"a free position accepted", 'L', 50, 10, yv::prompt_form::kOk, 16, 50, 10, 3669},
      {"a free position refused", 'J', 50, 10, yv::prompt_form::kNo, 0, 4, 5, 3441},
  };
  for (const Case& c : cases) {
    yv::keepLastPoint(4, 5, 6);
    yv::clearTextWindowLines();
    if (c.answer != 0) yv::test::clickInDialog(c.answer);
    clickAt(c.x, c.y);
    EXPECT_EQ(choose(c.key), c.code) << c.name;
    expectLastPoint(c.lastX, c.lastY, c.name);
    EXPECT_TRUE(snapmenutest::said(c.message)) << c.name;
    EXPECT_EQ(yv::test::dialogStepsLeft(), 0) << c.name;
  }
}

TEST_F(SnapMenuPointer, ACancelledPickEndsTheMenuWithNoMode) {
  cancelPoint();
  EXPECT_EQ(choose('T'), 0);
  expectLastPoint(4, 5, "kept");
}

TEST_F(SnapMenuPointer, ModesWithoutABasePointPickNothing) {
  for (char key : {'E', 'F', 'I'}) {
    choose(key);
    expectLastPoint(4, 5, "kept");
  }
  Pen_State.commandPhase = 2;  // the pick is forbidden in the second phase
  choose('T');
  expectLastPoint(4, 5, "phase 2");
}

TEST_F(SnapMenuPointer, APanRunsInTheMiddleOfTheCommand) {
  Pen_State.commandPhase = 3;
  Put_Misc_Int("Pan2Pts", 1);
  clickAt(20, 20);
  clickAt(60, 40);
  cancelPoint();  // the pan repeats until cancelled
  EXPECT_EQ(choose('H'), 1);
  expectAt(20, 20, 70, 50, "the first point moved to the second");
  EXPECT_EQ(Pen_State.snapMode, 6) << "the snap mode is back";
  expectLastPoint(4, 5, "the last point is back");
}

TEST_F(SnapMenuPointer, ACancelledViewStepLeavesTheViewAndTheModes) {
  Pen_State.commandPhase = 3;
  // The zoom menu and the rotation's angle are cancelled with Escape; the
  // recall, with no view stored, takes the first view without asking.
  struct Case {
    char key;
    int code;
    bool asks;
  } cases[] = {{'Z', 2, true}, {'V', 3, false}, {'R', 4, true}};
  const zoomtest::View before = view();
  for (const Case& c : cases) {
    if (c.asks) yv::test::pressKeyInDialog(yv::test::DialogKey::Escape);
    EXPECT_EQ(choose(c.key), c.code) << c.key;
    EXPECT_EQ(yv::test::dialogStepsLeft(), 0) << c.key;
    EXPECT_EQ(Pen_State.snapMode, 6) << c.key;
    EXPECT_DOUBLE_EQ(view().xScale, before.xScale) << c.key;
    EXPECT_DOUBLE_EQ(view().xOrigin, before.xOrigin) << c.key;
    expectLastPoint(4, 5, "kept");
  }
}

}  // namespace

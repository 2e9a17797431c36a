// The right drag's view actions on the dragged points, and the view
// control's timer step, on a headless drawing window with one pixel per
// world unit.
#include <gtest/gtest.h>

#include "bridge/timers.h"
#include "display/tests/zoom_fixture.h"
#include "display/view_commands.h"
#include "display/view_control.h"
#include "display/zoom_points.h"
#include "graphics/input_state.h"
#include "graphics/tests/input_fixture.h"
#include "gui/dialog_script.h"
#include "gui/screen_layout_services.h"

namespace {

using zoomtest::ZoomDrawingTest;

// Plays right drags through the window's mouse events and compares the view before and after. The
// answer to the choice dialog has to be queued before the drag, since the dialog is asked while
// the drag is being handled. The timer tests skip the mouse and call the tick directly, with the
// control's state set by hand.
constexpr int kPanLine = 3;  // the right-drag choice's line of the pan

class ViewGesture : public ZoomDrawingTest {
 protected:
  void SetUp() override {
    ZoomDrawingTest::SetUp();
    int off = 0;
    set_gesture_lock(off);  // idle: a press may start a gesture
    int start = 0, elapsed = 0;
    // The stopwatch is called before the fake clock moves on by 20, so a test's press comes later
    // than that call.
    Button_Stopwatch(start, elapsed);
    inputtest::fakeNow() += 20;
  }
  // The window device point of a client position, as the window records
  // the drag.
  static void devicePoint(int cx, int cy, int& dx, int& dy) {
    dx = cx;
    // Client rows count from the top and device rows from the bottom: client row 0 becomes kHeight
    // - 1.
    dy = kHeight - cy - 1;
  }
  void rightDrag(int x0, int y0, int x1, int y1) {
    move(x0, y0);
    press(kRight, x0, y0);
    // A point halfway makes it a drag with movement under the held button; for (40, 80) to (90,
    // 50) it is (65, 65).
    move((x0 + x1) / 2, (y0 + y1) / 2);
    move(x1, y1);
    release(kRight, x1, y1);
  }
};

TEST_F(ViewGesture, APanDragMovesTheStartPointToTheEndPoint) {
  int dx0 = 0, dy0 = 0, dx1 = 0, dy1 = 0;
  devicePoint(40, 80, dx0, dy0);
  devicePoint(90, 50, dx1, dy1);
  double wx = 0, wy = 0;
  // Taken before the drag, because the pan changes the transform that this conversion uses.
  // Afterwards the same world point must lie under the end point.
  Device_To_World(dx0, dy0, wx, wy);
  const double scale = View_Transform.xScale;
  yv::test::chooseInDialog(kPanLine);
  rightDrag(40, 80, 90, 50);
  EXPECT_EQ(yv::test::dialogStepsLeft(), 0);
  expectAt(wx, wy, dx1, dy1, "the start point");
  EXPECT_DOUBLE_EQ(View_Transform.xScale, scale);
  EXPECT_EQ(Drag_Zoom_Points.given, 0) << "the zoom reads its points again afterwards";
}

TEST_F(ViewGesture, AClosedChoiceLeavesTheView) {
  const zoomtest::View before = view();
  yv::test::chooseInDialog(0);
  rightDrag(40, 80, 90, 50);
  // The used answer proves that the choice was really asked and closed, so the unchanged view is
  // not due to a missed drag.
  EXPECT_EQ(yv::test::dialogStepsLeft(), 0);
  EXPECT_EQ(view().xScale, before.xScale);
  EXPECT_EQ(view().xOrigin, before.xOrigin);
  EXPECT_EQ(view().yOrigin, before.yOrigin);
}

TEST_F(ViewGesture, AClickAsksNoChoice) {
  const zoomtest::View before = view();
  // Press and release fall on the same position and no answer is queued, as no dialog is expected.
  rightDrag(60, 60, 60, 60);
  EXPECT_EQ(view().xOrigin, before.xOrigin);
  EXPECT_EQ(view().xScale, before.xScale);
}

TEST_F(ViewGesture, TheTimerStepsOnlyWhileTheControlRuns) {
  const double scale = View_Transform.xScale;
  View_Timer_Tick(0);
  EXPECT_EQ(View_Transform.xScale, scale) << "no view control: the tick does nothing";
  // Sets the control running in zoom-in mode with no steps taken, without starting it by a
  // command.
  View_Control_State = View_Control_State_Record{1, yv::view_control::kZoomIn, 1.0, 0, 0};
  pointAt(50, 30);
  View_Timer_Tick(0);
  EXPECT_NEAR(View_Transform.xScale, scale * Misc_Options.InlineZoomFactor, 1e-9);
  EXPECT_EQ(View_Control_State.stepsTaken, 1);
  EXPECT_EQ(View_Step_Active(), 0) << "the step is over";
  Cancel_View_Timer(0);
  EXPECT_EQ(View_Control_State.active, 0) << "the view timer's end ends the stepping";
  // After the cancel another tick must not count, so stepsTaken stays at 1.
  View_Timer_Tick(0);
  EXPECT_EQ(View_Control_State.stepsTaken, 1);
}

TEST_F(ViewGesture, AnUnknownModeStartsNothing) {
  double factor = 1.0;
  int mode = 9;
  View_Control_Command(factor, mode);
  // The mode is passed back through its argument: the unknown 9 returns as 0, and timer 2 has no
  // interval because it was not started.
  EXPECT_EQ(mode, 0);
  EXPECT_EQ(View_Control_State.active, 0);
  EXPECT_FALSE(tmTimerInterval(2).has_value());
}

}  // namespace

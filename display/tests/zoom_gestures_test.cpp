// The wheel with and without Control and Shift, the inline view keys and the
// left-button drag pan, whose steps wait while they are too small for the
// time the last redraw took.
#include <gtest/gtest.h>

#include <cmath>

#include "display/tests/zoom_fixture.h"
#include "display/view_commands.h"
#include "display/zoom_area_state.h"
#include "graphics/redraw_timing.h"

namespace {

using zoomtest::View;
using zoomtest::ZoomTest;

using zoomtest::kCx;
using zoomtest::kCy;
using ZoomGestures = zoomtest::ZoomDrawingTest;

TEST_F(ZoomGestures, WheelCodesZoomAboutThePointerAndPanByHalfASteps) {
  // Plain wheel: half a zoom step about the pointer (the point under it
  // stays within 1 % of its distance from the centre) or, out, about the
  // centre. Control and Shift: half a pan step of the 200 x 120 window.
  const double notch = std::sqrt(std::sqrt(2.0));
  const struct {
    const char* name;
    int code;
    double scale, shiftX, shiftY;  // the scale and the origin's move
  } cases[] = {
      {"in", 2, notch, 0, 0},         {"out", 3, 1 / notch, 0, 0}, {"Control up", 11, 1, -10, 0},
      {"Control down", 12, 1, 10, 0}, {"Shift up", 13, 1, 0, 6},   {"Shift down", 14, 1, 0, -6},
  };
  for (const auto& c : cases) {
    Init_View_State();
    pointAt(30, 20);
    const View before = view();
    Wheel_Zoom(c.code);
    EXPECT_NEAR(View_Transform.xScale, c.scale, 1e-9) << c.name;
    EXPECT_DOUBLE_EQ(Misc_Options.InlineZoomFactor, std::sqrt(2.0)) << c.name << ": restored";
    EXPECT_DOUBLE_EQ(Misc_Options.InlinePanFactor, 0.1) << c.name << ": restored";
    EXPECT_EQ(Zoom_State.wheelStep, 0) << c.name;
    if (c.scale == 1) {
      EXPECT_NEAR(View_Transform.xOrigin - before.xOrigin, c.shiftX, 1e-9) << c.name;
      EXPECT_NEAR(View_Transform.yOrigin - before.yOrigin, c.shiftY, 1e-9) << c.name;
    }
  }
  // A point given earlier with the second button does not turn the wheel round.
  Init_View_State();
  Zoom_State.reverse = 1;
  Wheel_Zoom(2);
  EXPECT_NEAR(View_Transform.xScale, notch, 1e-9);
  // Zoom in keeps the point under the pointer nearly in place.
  Init_View_State();
  pointAt(30, 20);
  double bx = 0, by = 0, ax = 0, ay = 0;
  device(30, 20, bx, by);
  Wheel_Zoom(2);
  device(30, 20, ax, ay);
  const double from = std::hypot(bx - kCx, by - kCy);
  EXPECT_LE(std::hypot(ax - bx, ay - by), 0.01 * from * notch + 1e-9);
}

TEST_F(ZoomGestures, ControlShiftWheelFits) {
  Wheel_Zoom(yv::zoom::kWheelFit);
  EXPECT_NEAR(View_Transform.xScale, kWidth * 0.96 / 100, 1e-9);
  EXPECT_EQ(yv::viewCommandLog(), (std::vector<std::string>{"wheel 99"}))
      << "one line for the gesture";
}

TEST_F(ZoomGestures, ArrowAndHomeKeysPanAndFit) {
  const struct {
    int code;
    double shiftX, shiftY;
  } cases[] = {{111, -20, 0}, {112, 20, 0}, {113, 0, 12}, {114, 0, -12}};
  for (const auto& c : cases) {
    Init_View_State();
    const View before = view();
    Zoom_With_Code(c.code);
    EXPECT_NEAR(View_Transform.xOrigin - before.xOrigin, c.shiftX, 1e-9) << c.code;
    EXPECT_NEAR(View_Transform.yOrigin - before.yOrigin, c.shiftY, 1e-9) << c.code;
    EXPECT_EQ(Zoom_State.inlineStep, 0) << c.code;
  }
  // Code 10: the point under the pointer comes to the centre.
  Init_View_State();
  pointAt(30, 20);
  Zoom_With_Code(10);
  expectAt(30, 20, kCx, kCy, "centred on the pointer");
  Init_View_State();
  Zoom_With_Mode(5);
  EXPECT_NEAR(View_Transform.xScale, kWidth * 0.96 / 100, 1e-9) << "Home fits";
  EXPECT_EQ(Zoom_Area_State.zoomOneViewport, 0);
}

// A clock that moves 40 hundredths each time it is read, so that a timed
// redraw takes that long.
std::int64_t g_now = 0;
std::int64_t slowClock() { return g_now += 40; }

TEST_F(ZoomGestures, DragStepsTooSmallForTheLastRedrawWait) {
  yv::useTimingClock(slowClock);
  int mode = 2;
  redraw_timed(mode);
  ASSERT_EQ(last_redraw_time(), 40);
  // 10 x (|dx| + |dy|) against 40 hundredths; the final step always pans.
  const struct {
    int final, dx, dy;
    bool panned;
  } cases[] = {{0, 3, 0, false}, {0, 2, 1, false}, {0, 4, 0, true},
               {0, 0, -5, true}, {1, 1, 0, true},  {0, 0, 0, false}};
  for (const auto& c : cases) {
    Init_View_State();
    int x0 = 50, y0 = 40;
    Drag_Pan(c.final, x0, y0, 50 + c.dx, 40 + c.dy);
    const int moved = c.panned ? 1 : 0;
    EXPECT_EQ(x0, 50 + moved * c.dx) << c.final << " " << c.dx << " " << c.dy;
    EXPECT_EQ(y0, 40 + moved * c.dy) << c.final << " " << c.dx << " " << c.dy;
    // The picture follows the pointer: the origin moves against the drag.
    EXPECT_NEAR(View_Transform.xOrigin, -10 - moved * c.dx, 1e-9) << c.dx;
    EXPECT_NEAR(View_Transform.yOrigin, -10 - moved * c.dy, 1e-9) << c.dy;
  }
  yv::useTimingClock(inputtest::fakeClock);
}

}  // namespace

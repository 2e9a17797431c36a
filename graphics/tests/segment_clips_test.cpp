/*
 * Checks how line segments are cut before they are drawn, behind the eye and at a circular view,
 * and how the pen's mode, highlight and line diversion are kept between calls. The tests set the
 * shared state records directly, call the kernel and look at the arguments it changed in place.
 * For the pen they also compare the recorded device calls, whose order and repetitions count.
 * Result variables in the two table tests start at 99, so a call that sets no result fails.
 */
#include <gtest/gtest.h>

#include "graphics/tests/kernel_fixture.h"

namespace {

using yv::test::deviceCalls;
using yv::test::KernelTest;

// The fields with a leading e are the ends expected after the call. Depth is positive behind the
// eye. The result is 0 for a rejected segment, 1 for one kept whole and 2 when an end was moved to
// depth 0.
struct EyeCase {
  const char* name;
  int mode3D, drawing3D;
  double x1, y1, d1, x2, y2, d2;
  int result;
  double ex1, ey1, ed1, ex2, ey2, ed2;
};

class ClipBehindEye : public KernelTest, public ::testing::WithParamInterface<EyeCase> {};

TEST_P(ClipBehindEye, KeepsClipsOrRejects) {
  const EyeCase& c = GetParam();
  // Clipping takes place only with both the view and the drawing in 3D; with either at 0 the
  // segment is kept even where both depths are 5. Perspective is off so that the ends can be
  // compared without its scaling.
  View3D_State.currentMode = c.mode3D;
  View3D_State.drawing3D = c.drawing3D;
  View3D_State.perspective = 0;
  // The call writes the clipped ends back through its arguments, so it works on copies and the
  // table's case stays as it is.
  double x1 = c.x1, y1 = c.y1, d1 = c.d1, x2 = c.x2, y2 = c.y2, d2 = c.d2;
  int r = 99;
  Clip_Behind_Eye(x1, y1, d1, x2, y2, d2, r);
  EXPECT_EQ(r, c.result);
  EXPECT_DOUBLE_EQ(x1, c.ex1);
  EXPECT_DOUBLE_EQ(y1, c.ey1);
  EXPECT_DOUBLE_EQ(d1, c.ed1);
  EXPECT_DOUBLE_EQ(x2, c.ex2);
  EXPECT_DOUBLE_EQ(y2, c.ey2);
  EXPECT_DOUBLE_EQ(d2, c.ed2);
}

// The moved end is interpolated by depth. From depth 1 at (0, 0) to -1 at (10, 4) the crossing is
// halfway, at (5, 2). From -3 at (10, 4) to 1 at (2, 0) it is three quarters along, at (4, 1). A
// rejected segment keeps its coordinates.
INSTANTIATE_TEST_SUITE_P(
    Segments, ClipBehindEye,
    ::testing::Values(
        EyeCase{"plain_view_keeps", 0, 1, 0, 0, 5, 1, 1, 5, 1, 0, 0, 5, 1, 1, 5},
        EyeCase{"flat_drawing_keeps", 1, 0, 0, 0, 5, 1, 1, 5, 1, 0, 0, 5, 1, 1, 5},
        EyeCase{"both_before_eye", 1, 1, 0, 0, -1, 4, 4, -2, 1, 0, 0, -1, 4, 4, -2},
        EyeCase{"both_behind_rejected", 1, 1, 0, 0, 1, 4, 4, 2, 0, 0, 0, 1, 4, 4, 2},
        EyeCase{"first_behind_moves", 1, 1, 0, 0, 1, 10, 4, -1, 2, 5, 2, 0, 10, 4, -1},
        EyeCase{"second_behind_moves", 1, 1, 10, 4, -3, 2, 0, 1, 2, 10, 4, -3, 4, 1, 0}),
    [](const auto& info) { return info.param.name; });

TEST_F(KernelTest, PerspectiveClipUndoesThePerspectiveFirst) {
  View3D_State.currentMode = 11;
  View3D_State.drawing3D = 1;
  View3D_State.perspective = 1;
  View3D_State.perspectiveScale = 2.0;
  double x1 = 4, y1 = 2, d1 = 1, x2 = 8, y2 = -2, d2 = -1;
  int r = 0;
  Clip_Behind_Eye(x1, y1, d1, x2, y2, d2, r);
  ASSERT_EQ(r, 2);
  const double fa = Perspective_Factor(1.0), fb = Perspective_Factor(-1.0);
  // Each end is divided by the factor of its own depth before the crossing is sought, because a
  // straight interpolation of perspective coordinates would miss it. Depths 1 and -1 cross
  // halfway, and the point found there is multiplied by 2.0, the scale set above. The end before
  // the eye isn't touched and keeps its 8.
  EXPECT_NEAR(x1, 2.0 * (4 / fa - (4 / fa - 8 / fb) * 0.5), 1e-12);  // t = -0.5
  EXPECT_NEAR(y1, 2.0 * (2 / fa - (2 / fa + 2 / fb) * 0.5), 1e-12);
  EXPECT_EQ(d1, 0.0);
  EXPECT_EQ(x2, 8.0);
}

// The expected ends are compared only for result 1; in the rejected cases their zeros merely fill
// the table.
struct CircleClipCase {
  const char* name;
  double x1, y1, x2, y2;
  int result;
  double ex1, ey1, ex2, ey2;
};

class CircleClip : public KernelTest, public ::testing::WithParamInterface<CircleClipCase> {};

TEST_P(CircleClip, ShortensToTheCircle) {
  const CircleClipCase& c = GetParam();
  View_Window_State.viewCentre[0] = 0.0;
  View_Window_State.viewCentre[1] = 0.0;
  // The radius is held squared, so 100 means a circle of radius 10 about the centre.
  View_Window_State.circleRadius2 = 100.0;
  double x1 = c.x1, y1 = c.y1, x2 = c.x2, y2 = c.y2;
  int r = 99;
  Clip_Segment_To_Circle(x1, y1, x2, y2, r);
  EXPECT_EQ(r, c.result);
  if (r == 1) {
    EXPECT_NEAR(x1, c.ex1, 1e-9);
    EXPECT_NEAR(y1, c.ey1, 1e-9);
    EXPECT_NEAR(x2, c.ex2, 1e-9);
    EXPECT_NEAR(y2, c.ey2, 1e-9);
  }
}

// From (0, 0) to (20, 0) the far end comes back to (10, 0). A line that touches at y = 10 shares
// just one point with the circle and is rejected, as is one a hair further out, whose squared
// distance is about 100.000002. From 30 to 20 on the axis the line would reach the circle only
// beyond its end, and the segment without length has no direction to follow; both are rejected.
INSTANTIATE_TEST_SUITE_P(
    Segments, CircleClip,
    ::testing::Values(CircleClipCase{"both_inside", -3, 1, 4, 2, 1, -3, 1, 4, 2},
                      CircleClipCase{"inside_to_outside", 0, 0, 20, 0, 1, 0, 0, 10, 0},
                      CircleClipCase{"outside_to_inside", 0, 30, 0, 5, 1, 0, 10, 0, 5},
                      // The kept piece starts at the crossing nearer the end point.
                      CircleClipCase{"through_twice", -20, 0, 20, 0, 1, 10, 0, -10, 0},
                      CircleClipCase{"touching", -20, 10, 20, 10, 0, 0, 0, 0, 0},
                      CircleClipCase{"just_outside_the_touch", -20, 10.0000001, 20, 10.0000001, 0,
                                     0, 0, 0, 0},
                      CircleClipCase{"passing_by", -20, 15, 20, 15, 0, 0, 0, 0, 0},
                      CircleClipCase{"short_of_the_circle", 30, 0, 20, 0, 0, 0, 0, 0, 0},
                      CircleClipCase{"zero_length_outside", 30, 0, 30, 0, 0, 0, 0, 0, 0}),
    [](const auto& info) { return info.param.name; });

// The value -99 brings back the mode that was replaced by the last ordinary call. There is one
// place for it and no stack: after 1 and then 2 the saved mode is 1. The device is told on each of
// the six calls, even when 0 follows 0.
TEST_F(KernelTest, DrawingModeKeepsOneSavedMode) {
  Set_Drawing_Mode(2);
  EXPECT_EQ(Get_Drawing_Mode(), 2);
  Set_Drawing_Mode(-99);
  EXPECT_EQ(Get_Drawing_Mode(), 0);
  Set_Drawing_Mode(-99);  // the saved mode is still 0
  EXPECT_EQ(Get_Drawing_Mode(), 0);
  Set_Drawing_Mode(1);
  Set_Drawing_Mode(2);
  Set_Drawing_Mode(-99);
  EXPECT_EQ(Get_Drawing_Mode(), 1);
  const std::vector<yv::test::Device_Call> want = {{'M', 2, 0, 0, 0}, {'M', 0, 0, 0, 0},
                                                   {'M', 0, 0, 0, 0}, {'M', 1, 0, 0, 0},
                                                   {'M', 2, 0, 0, 0}, {'M', 1, 0, 0, 0}};
  EXPECT_EQ(calls('M'), want);
}

TEST_F(KernelTest, EchoModeBlocksModeAndColourChanges) {
  int echo = 5;
  Set_Highlight(echo);
  EXPECT_EQ(Pen_State.highlightMode, 5);
  EXPECT_EQ(Get_Drawing_Mode(), 2);
  // Switching the highlight on has made device calls of its own, so they are cleared first; an
  // empty list then means that the mode and colour changes were held back.
  deviceCalls().clear();
  Set_Drawing_Mode(1);
  Set_Colour_Number(7);
  EXPECT_TRUE(deviceCalls().empty());
  EXPECT_EQ(Get_Drawing_Mode(), 2);
  int off = 0;
  Set_Highlight(off);
  EXPECT_EQ(Get_Drawing_Mode(), 0);
  Set_Colour_Number(7);
  EXPECT_EQ(calls('c').back().a, 7);
  // This flag blocks the mode change by itself, with the highlight already off.
  Pen_Moves_State.modeSuppressed = 1;  // a symbol instance draws
  Set_Drawing_Mode(2);
  EXPECT_EQ(Get_Drawing_Mode(), 0);
}

TEST_F(KernelTest, HighlightOnUsesAOnePixelPen) {
  int echo = 1000;
  Set_Highlight(echo);
  // The pen width goes to the device before the inverting mode, and the comparison includes that
  // order.
  const std::vector<yv::test::Device_Call> want = {{'w', 1, 0, 0, 0}, {'M', 2, 0, 0, 0}};
  EXPECT_EQ(deviceCalls(), want);
  int off = 0;
  Set_Highlight(off);
}

TEST_F(KernelTest, LineDiversionIsTakenOnce) {
  Set_Line_Diversion(-3);
  int v = 0;
  Take_Line_Diversion(v);
  EXPECT_EQ(v, -3);
  // Taking the diversion also clears it, so a second take gives 0 and the value can't affect a
  // later line.
  Take_Line_Diversion(v);
  EXPECT_EQ(v, 0);
  EXPECT_EQ(Pen_Moves_State.diversion, 0);
}

}  // namespace

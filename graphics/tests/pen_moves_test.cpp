/*
 * Checks what moves and draws of the pen send to the device and what position they leave behind. A
 * move sets the current world position and a draw runs on from it. What comes out depends on
 * global state set beforehand: the visibility switch, the view window or circle, the viewports,
 * the output area, line diversion, capture and export. The recorded calls tell the ways apart by
 * kind: 'm' is a move, 'd' a draw on from the pen, 'l' a line given with both its ends.
 */
#include <gtest/gtest.h>

#include <array>

#include "console/output_areas.h"
#include "display/capture_buffer.h"
#include "display/viewport_layout.h"
#include "exchange/dxf_export.h"
#include "geometry/drawing_scale.h"
#include "graphics/tests/kernel_fixture.h"

namespace {

using yv::test::Device_Call;
using yv::test::deviceCalls;
using yv::test::KernelTest;
namespace ak = yv::area_kind;

// Lines handed to the plotter hook, as x1, y1, x2, y2 in reals. The hook is a lambda without
// captures, so the list is reached through this function; it outlives a test and has to be cleared
// in the set-up.
std::vector<std::array<double, 4>>& diverted() {
  static std::vector<std::array<double, 4>> d;
  return d;
}

class PenMoves : public KernelTest {
 protected:
  void SetUp() override {
    KernelTest::SetUp();
    diverted().clear();
    yv::kernelDevice().plotLine = [](double a, double b, double c, double d) {
      diverted().push_back({a, b, c, d});
    };
    // The recorded calls are cleared after the window is computed, so that a test compares only
    // the calls it causes itself.
    Compute_View_Window();  // world window 0..200 x 0..100, no area
    deviceCalls().clear();
  }
  void TearDown() override {
    // Viewports, output area and capture buffer are globals that tests here change; they go back
    // to one viewport, area 1 and no capture so that the next test does not inherit them.
    Viewport_Layout = {1, {0, 1, 1, 1, 1}};
    Select_Output_Area(1);
    Capture_Buffer = {yv::capture::kNone, yv::capture::kNone, {0, 0}, {}, 1.0, yv::capture::kNone};
    KernelTest::TearDown();
  }
  // Makes a circle the visible area. Radius and squared radius are separate fields and must agree,
  // and the window is recomputed only once all the fields are set.
  void circleArea(double cx, double cy, double r) {
    View_Window_State.areaKind = ak::kCircle;
    View_Window_State.circleCentre[0] = cx;
    View_Window_State.circleCentre[1] = cy;
    View_Window_State.circleRadius = r;
    View_Window_State.circleRadius2 = r * r;
    Compute_View_Window();
    deviceCalls().clear();
  }
};

// Device coordinates are rounded with halves away from zero: 20.5 gives 21 and -2.5 gives -3. The
// world position keeps the unrounded -2.5, so rounding does not add up along a polyline.
TEST_F(PenMoves, WhollyVisibleEntityExtendsThePolyline) {
  Draw_Switches.entityVisible = 1;
  Move_To(10.4, 20.5);
  Draw_Line_Segment(30.0, 40.0);
  Draw_Line_Segment(-2.5, 0.0);
  const std::vector<Device_Call> want = {
      {'m', 10, 21, 0, 0}, {'d', 30, 40, 0, 0}, {'d', -3, 0, 0, 0}};
  EXPECT_EQ(deviceCalls(), want);
  EXPECT_EQ(View_Transform.devicePen[0], -3);
  EXPECT_EQ(View_Transform.lastWorld[0], -2.5);
}

// The world position moves on to the unclipped end even when nothing is drawn. The last segment
// therefore starts at (300, 150), falls by 1 for every 2 in x, and crosses the window from corner
// (200, 100) to corner (0, 0).
TEST_F(PenMoves, SegmentsAcrossTheWindowAreClipped) {
  Move_To(100, 50);
  Draw_Line_Segment(300, 50);    // cut at the right edge
  Draw_Line_Segment(300, 150);   // wholly outside: nothing
  Draw_Line_Segment(-100, -50);  // through the window
  const std::vector<Device_Call> want = {
      {'m', 100, 50, 0, 0}, {'l', 100, 50, 200, 50}, {'l', 200, 100, 0, 0}};
  EXPECT_EQ(deviceCalls(), want);
  EXPECT_EQ(View_Transform.lastWorld[1], -50.0);
}

TEST_F(PenMoves, CircleAreaShortensTheSegment) {
  circleArea(100, 50, 20);
  Draw_Switches.entityVisible = 1;  // an area always takes the clipped path
  Move_To(100, 50);
  Draw_Line_Segment(150, 50);
  Move_To(50, 55);
  // At y 55 the line is 5 from the centre, so half the chord is sqrt(400 - 25) = 19.36 and the
  // crossings 80.64 and 119.36 round to 81 and 119.
  Draw_Line_Segment(150, 55);  // through the circle: drawn between the crossings
  Move_To(50, 70);
  Draw_Line_Segment(150, 70);  // touches only
  const auto lines = calls('l');
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0], (Device_Call{'l', 100, 50, 120, 50}));
  // Kept piece runs from the crossing nearer the end point.
  EXPECT_EQ(lines[1], (Device_Call{'l', 119, 55, 81, 55}));
}

// With two viewports on, one segment gives two lines, and the output area selected before the draw
// is still selected after it. A flag of -1 takes that viewport out, which leaves one line.
TEST_F(PenMoves, TwoViewportsDrawTwiceAndKeepTheOutputArea) {
  Viewport_Layout = {2, {0, 1, 1, 0, 0}};
  Viewport_Output_State.drawingTarget = 2;
  everyViewportShowsThisView();
  Select_Output_Area(12);
  Move_To(10, 10);
  Draw_Line_Segment(20, 20);
  EXPECT_EQ(calls('l').size(), 2u);
  EXPECT_EQ(Get_Output_Area(), 12);
  Viewport_Layout.onFlags[2] = -1;  // switched off for this command
  deviceCalls().clear();
  Draw_Line_Segment(30, 30);
  EXPECT_EQ(calls('l').size(), 1u);
}

// With output area 4 selected, two viewports no longer double the line, and its end at x 500 stays
// although the window ends at 200.
TEST_F(PenMoves, OtherOutputAreasDrawOnceUnclipped) {
  Viewport_Output_State.drawingTarget = 2;
  Viewport_Layout = {2, {0, 1, 1, 0, 0}};
  Select_Output_Area(4);
  Move_To(10, 10);
  Draw_Line_Segment(500, 10);
  const std::vector<Device_Call> want = {{'m', 10, 10, 0, 0}, {'l', 10, 10, 500, 10}};
  EXPECT_EQ(deviceCalls(), want);
}

TEST_F(PenMoves, DiversionGoesToThePlotterWithTheClippedPiece) {
  Set_Line_Diversion(1);
  Move_To(100, 50);
  Draw_Line_Segment(300, 50);
  ASSERT_EQ(diverted().size(), 1u);
  EXPECT_EQ(diverted()[0], (std::array<double, 4>{100, 50, 200, 50}));
  Draw_Switches.entityVisible = 1;
  Draw_Line_Segment(10, 10);
  ASSERT_EQ(diverted().size(), 2u);
  // The second line starts at (300, 50), the true end of the segment before, not at (200, 50)
  // where that one was cut.
  EXPECT_EQ(diverted()[1], (std::array<double, 4>{300, 50, 10, 10}));
  int v = 0;
  Take_Line_Diversion(v);
}

// With the identity matrix a point's x and y are its device position and its z is its depth, so
// the expected cuts can be worked out by hand. In these tests positive z lies behind the eye and
// negative z in front.
class Moves3D : public PenMoves {
 protected:
  void SetUp() override {
    PenMoves::SetUp();
    // A 3D view whose matrix is the identity: depth is z.
    Identity_Matrix_4x4(View3D_State.currentMatrix);
    View3D_State.currentMode = 1;
    View3D_State.viewportMode[0] = 1;
    View3D_State.drawing3D = 1;
    View3D_State.perspective = 0;
    Draw_Switches.entityVisible = 1;
  }
};

TEST_F(Moves3D, SegmentBehindTheEyeDrawsNothing) {
  Display_State.recording = 0;
  Move_To_XYZ(10, 10, 5);
  deviceCalls().clear();
  Draw_To(20, 20, 8);
  EXPECT_TRUE(deviceCalls().empty());
  EXPECT_EQ(Display_State.recording, 0);
  // The 3D position follows the segment although it was not drawn; the next draw starts from
  // there.
  EXPECT_EQ(View_Transform.last3D[2], 8.0);
}

TEST_F(Moves3D, SegmentCrossingTheEyePlaneStartsAtTheCut) {
  Move_To_XYZ(0, 0, 1);  // behind
  deviceCalls().clear();
  // Depth runs from 1 to -1, so the eye plane is met halfway, at (5, 2). A move goes to that point
  // first, since the pen was left at a start that is not visible.
  Draw_To(10, 4, -1);
  const std::vector<Device_Call> want = {{'m', 5, 2, 0, 0}, {'d', 10, 4, 0, 0}};
  EXPECT_EQ(deviceCalls(), want);
}

// While capture is on, moves and draws are stored as reals in place of device calls: a code, 1 for
// a move and 2 for a draw, then x, y and z. Two calls thus give 8 reals. Switching capture on also
// doubles the size factor, and switching it off must bring the old factor back.
TEST_F(Moves3D, CapturedMovesAreNotDrawn) {
  const double before = Drawing_Scale_Common.sizeFactor;
  Set_Capture_Mode(1, 0, 0, 0);
  EXPECT_EQ(Capture_Buffer.count, 0);
  EXPECT_EQ(Viewport_Output_State.drawingTarget, 1);
  EXPECT_DOUBLE_EQ(Drawing_Scale_Common.sizeFactor, before * 2.0);
  Move_To_XYZ(1, 2, -3);
  Draw_To(4, 5, -6);
  EXPECT_TRUE(deviceCalls().empty());
  const std::vector<float> items(Capture_Reals.value, Capture_Reals.value + Capture_Buffer.count);
  EXPECT_EQ(items, (std::vector<float>{1, 1, 2, -3, 2, 4, 5, -6}));
  Set_Capture_Mode(0, 0, 0, 0);
  EXPECT_EQ(Capture_Buffer.count, yv::capture::kNone);
  EXPECT_DOUBLE_EQ(Drawing_Scale_Common.sizeFactor, before);
  Move_To_XYZ(1, 2, -3);
  EXPECT_EQ(calls('m').size(), 1u);
}

// During export a move only records the export point. Move_To_XYZ stores its z and marks the point
// as not 2D; Move_To must set z back to 0, or the 3 from the earlier move would remain.
TEST_F(PenMoves, ExportTakesTheLinesInsteadOfTheScreen) {
  Dxf_Output_State.running = 1;
  Move_To(3, 4);
  Draw_Line_Segment(5, 6);
  Move_To_XYZ(1, 2, 3);
  EXPECT_TRUE(deviceCalls().empty());
  EXPECT_EQ(Pen_Moves_State.exportPoint[2], 3.0);
  EXPECT_EQ(Pen_Moves_State.exportPointIs2D, 0);
  Move_To(7, 8);
  EXPECT_EQ(Pen_Moves_State.exportPoint[2], 0.0);
  EXPECT_EQ(Pen_Moves_State.exportPointIs2D, 1);
  Dxf_Output_State.running = 0;
}

// Only the two given corners are turned; the other two are made from their device coordinates. The
// sides therefore stay parallel to the screen axes, where turning all four world corners
// separately would follow the view's rotation.
TEST_F(PenMoves, RotatedBoxIsScreenAligned) {
  yv::setViewRotation(90.0, 1.0, 0.0, 1);
  Draw_Switches.entityVisible = 1;
  Draw_Box_Rotated(100, 50, 110, 60);
  // World (100, 50) is the pivot; (110, 60) maps to device (90, 60).
  const auto draws = calls('d');
  ASSERT_EQ(draws.size(), 4u);
  EXPECT_EQ(calls('m')[0], (Device_Call{'m', 100, 50, 0, 0}));
  EXPECT_EQ(draws[0], (Device_Call{'d', 100, 60, 0, 0}));
  EXPECT_EQ(draws[1], (Device_Call{'d', 90, 60, 0, 0}));
  EXPECT_EQ(draws[2], (Device_Call{'d', 90, 50, 0, 0}));
  EXPECT_EQ(draws[3], (Device_Call{'d', 100, 50, 0, 0}));
  const auto modes = calls('M');
  ASSERT_EQ(modes.size(), 2u);
  EXPECT_EQ(modes[0].a, 2);
  EXPECT_EQ(modes[1].a, 0);
}

}  // namespace

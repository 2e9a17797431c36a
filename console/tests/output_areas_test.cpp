// Output areas: the area words, the off-screen redraw rule, viewports, the
// saved area, the pen of the area and the cursor echo.
#include <gtest/gtest.h>

#include <vector>

#include "attributes/session_flags.h"
#include "console/macro_state.h"
#include "console/output_areas.h"
#include "console/start_services.h"
#include "display/capture_buffer.h"
#include "display/display_state.h"
#include "display/view_tables.h"
#include "display/viewport_layout.h"
#include "display/zoom_area_state.h"
#include "graphics/kernel_device.h"
#include "graphics/pen_moves.h"
#include "graphics/pen_state.h"
#include "graphics/point_wrappers.h"
#include "graphics/rubber_band.h"
#include "graphics/tests/device_fixture.h"
#include "graphics/world_coordinates.h"

namespace {

// Area words without a display device.
class OutputAreas : public ::testing::Test {
 protected:
  // The layout is a global that twoViewports and some tests change, so each test starts again from
  // one view.
  void SetUp() override { Viewport_Layout = {1, {0, 1, 1, 1, 1}}; }
  static void twoViewports() { Viewport_Layout = {2, {0, 1, 1, 0, 0}}; }
  // The area in effect. It can differ from the word Get_Output_Area returns: a request for 2 reads
  // back as 2 while area 1 is current.
  static int current() { return Output_Area_State.currentArea; }
};

TEST_F(OutputAreas, EveryAreaCodeWithOneView) {
  struct Case {
    // With one view, requests 0 to 3 all end in area 1; 4 to 15 and -3 become current as they are.
    int area, requested, current;
  };
  // 2 and 3 select the drawing area but stay in the area word.
  const Case cases[] = {{0, 0, 1},    {1, 1, 1},    {2, 2, 1},    {3, 3, 1},    {4, 4, 4},
                        {5, 5, 5},    {6, 6, 6},    {7, 7, 7},    {8, 8, 8},    {9, 9, 9},
                        {10, 10, 10}, {11, 11, 11}, {12, 12, 12}, {13, 13, 13}, {14, 14, 14},
                        {15, 15, 15}, {-3, -3, -3}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.area);
    // Cases 0 to 3 all lead to area 1, so without this reset the later ones would find it already
    // current and pass without any switch.
    Output_Area_State.currentArea = 100;  // no area of the cases
    Select_Output_Area(c.area);
    EXPECT_EQ(Get_Output_Area(), c.requested);
    EXPECT_EQ(current(), c.current);
    EXPECT_EQ(Viewport_Output_State.currentWindow, c.current);
  }
}

TEST_F(OutputAreas, TheOffscreenRedrawTakesOnlyItsAreas) {
  struct Case {
    int area, requested, current;
  };
  // While the off-screen step runs (from area 10), 12 and 1 are ignored,
  // 11 is honoured and 2 selects the drawing area.
  const Case cases[] = {{12, 12, 10}, {1, 1, 10}, {4, 4, 10}, {11, 11, 11}, {2, 2, 1}, {3, 3, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.area);
    // The case before left the flag at 1. Area 10 has to be selected by the ordinary rule, so the
    // flag goes on only for the selection under test.
    Display_State.offscreenDrawing = 0;
    Select_Output_Area(10);
    Display_State.offscreenDrawing = 1;
    Select_Output_Area(c.area);
    // The requested word changes even when the area is ignored: asking for 12 reads back 12 while
    // area 10 stays current.
    EXPECT_EQ(Get_Output_Area(), c.requested);
    EXPECT_EQ(current(), c.current);
  }
}

TEST_F(OutputAreas, AnUnchangedAreaOnlyMarksARotatedView) {
  Select_Output_Area(1);
  View_Mode.angle = 30.0;
  View_Mode.mode = 0;
  // A mark that shows whether the second selection of area 1 touches the window word; it has to
  // survive while the view mode still changes to rotated.
  Viewport_Output_State.currentWindow = 77;
  Select_Output_Area(1);
  EXPECT_EQ(View_Mode.mode, yv::view_mode::kRotated);
  EXPECT_EQ(Viewport_Output_State.currentWindow, 77);
}

TEST_F(OutputAreas, WithTwoViewportsAreaOneIsTheCurrentViewport) {
  twoViewports();
  Select_Output_Area(1);
  EXPECT_EQ(current(), 12);  // viewport 1 when none was current
  EXPECT_EQ(Output_Area_State.viewportMode, 1);
  // Viewport n is area 11 + n, so area 13 loads slot 2 of the view table.
  Viewport_View_Table.xScale[2] = 7.0;
  Select_Output_Area(13);
  EXPECT_EQ(View_Transform.xScale, 7.0) << "viewport 2's view is loaded";
  // Area 1 goes to the viewport selected last, here 13, and not back to 12.
  Select_Output_Area(1);
  EXPECT_EQ(Get_Output_Area(), 1);
  EXPECT_EQ(current(), 13);
  EXPECT_EQ(Viewport_Output_State.currentWindow, 13);
}

TEST_F(OutputAreas, BackToOneViewTheDrawingAreaLeavesTheViewportMode) {
  twoViewports();
  Select_Output_Area(13);
  ASSERT_EQ(Output_Area_State.viewportMode, 1);
  // Lowering the count does not end the viewport mode by itself. It lasts through area 4 until the
  // drawing area is selected.
  Viewport_Layout.count = 1;
  Select_Output_Area(4);  // a plain area keeps the mode
  EXPECT_EQ(Output_Area_State.viewportMode, 1);
  Viewport_View_Table.xScale[5] = 3.0;  // the full view
  Select_Output_Area(1);
  EXPECT_EQ(Output_Area_State.viewportMode, 0);
  EXPECT_EQ(current(), 1);
  EXPECT_EQ(View_Transform.xScale, 3.0) << "the full view is loaded first";
}

TEST_F(OutputAreas, NonzeroOrOne) {
  // Only 0 is replaced; a negative number such as -3 passes unchanged.
  const int cases[][2] = {{0, 1}, {-3, -3}, {1, 1}, {12, 12}};
  for (const auto& c : cases) EXPECT_EQ(Nonzero_Or_One(c[0]), c[1]) << c[0];
}

TEST_F(OutputAreas, AreaTenResetsItsSavedRectangle) {
  Drawing_Area_Geometry.width = 640;
  Drawing_Area_Geometry.height = 480;
  Output_Area_State.savedXMax = 300;
  Output_Area_State.savedXMin = 20;
  Output_Area_State.savedYMax = 200;
  Output_Area_State.savedYMin = 10;
  Clear_Output_Area(10);
  // The reset rectangle is inside out, with minimum 640 above maximum 0, so merging a first extent
  // by minimum and maximum replaces both ends.
  EXPECT_EQ(Output_Area_State.savedXMax, 0);
  EXPECT_EQ(Output_Area_State.savedXMin, 640);
  EXPECT_EQ(Output_Area_State.savedYMax, 0);
  EXPECT_EQ(Output_Area_State.savedYMin, 480);
}

TEST_F(OutputAreas, ThePenModeIsRecordedInTheDisplayList) {
  Display_State.recording = 1;
  ASSERT_TRUE(yv::openDisplayList());
  Set_Area_Pen_Mode(2);
  // The mode asked for, 2, is the first value after the item code; the other two stay 0.
  EXPECT_EQ(yv::displayListItems(), (std::vector<yv::Display_Item>{{306, 2.0, 0.0, 0.0}}));
  yv::closeDisplayList();
}

// With the display device up on a memory window.
class DeviceAreas : public devicetest::DeviceTest {
 protected:
  void SetUp() override {
    DeviceTest::SetUp();
    Viewport_Layout = {1, {0, 1, 1, 1, 1}};
    // Selecting 0 makes area 1 current, so with 0 here the first selection of a test counts as a
    // change, whatever the test before left.
    Output_Area_State.currentArea = 0;
  }
  // Reads the pen that reached the device table, which can differ from the mode and width asked
  // for.
  static const Viewport_Entry& pen() { return Viewport_Table.entry[Viewport_Table.penViewport]; }
  // A lit line across the drawing area.
  static void scribble() {
    Select_Output_Area(1);
    set_pen_rgb(1, 999999);
    set_device_pen_colour(1);
    draw_line_dev(10, 20, 150, 20);
    // The line may still be held as a pending polyline; the flush brings it into the pixels before
    // scribbled() reads them.
    flush_polyline();
  }
  // Point (80, 20) lies on the line scribble() draws from x 10 to x 150 at y 20.
  static bool scribbled() { return atDevice(80, 20) != kBlack; }
};

TEST_F(DeviceAreas, PlainAreasStartWithAPlainPen) {
  Select_Output_Area(1);
  Set_Area_Line_Width(5);
  Set_Area_Pen_Mode(1);
  // The device viewport stays 1, so it is the change of area that puts width 5 back to 1 and mode
  // 1 back to dash style 0.
  Select_Output_Area(5);  // shares the drawing area's device window
  EXPECT_EQ(Viewport_Table.current, 1);
  EXPECT_EQ(pen().penWidth, 1);
  EXPECT_EQ(pen().dashStyle, 0);
}

TEST_F(DeviceAreas, SelectingTheDrawingAreaSwitchesTheDevice) {
  // Starts from another area so that selecting 2 is a real change.
  Select_Output_Area(4);
  Select_Output_Area(2);
  EXPECT_EQ(Viewport_Table.current, 1);
  int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  Get_Output_Area_Rect(x1, y1, x2, y2);
  int x = 0, y = 0, w = 0, h = 0;
  get_viewport_rect(1, x, y, w, h);
  // One call gives two corners, the other an origin and a size, hence x + w and y + h.
  EXPECT_EQ((std::vector<int>{x1, y1, x2, y2}), (std::vector<int>{x, y, x + w, y + h}));
}

TEST_F(DeviceAreas, PenModeAndLineWidthFollowTheSwitches) {
  struct Case {
    const char* what;
    int highlight, suppressed, xorOption, capture;
    int mode, width;  // asked
    // Mode -2 takes its value from the option, 0 when off and 2 when on. The highlight row asks
    // for 1 and gets 0; the symbol row asks for 0 and gets 2; both end with width 1.
    int deviceMode, deviceWidth;
  };
  const Case cases[] = {
      {"plain", 0, 0, 0, 0, 1, 4, 1, 4},
      {"settings mode, option off", 0, 0, 0, 0, -2, 3, 0, 3},
      {"settings mode, option on", 0, 0, 1, 0, -2, 3, 2, 3},
      {"highlight", 1, 0, 0, 0, 1, 4, 0, 1},
      {"symbol instance", 0, 1, 0, 0, 0, 4, 2, 1},
      {"capturing keeps the width", 0, 0, 0, 1, 0, 4, 0, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Select_Output_Area(1);
    Set_Area_Pen_Mode(0);
    // Width 2 tells the outcomes apart: capturing leaves it at 2, highlight and symbol instances
    // bring it to 1, and a plain request changes it to the width asked.
    Set_Area_Line_Width(2);
    Pen_State.highlightMode = c.highlight;
    Pen_Moves_State.modeSuppressed = c.suppressed;
    Session_Flags.dottedPenModeOption = c.xorOption;
    Output_Area_State.captureFlag = c.capture;
    // A count of 0 is an open, empty capture and kNone is no capture, so the count has to agree
    // with the flag.
    Capture_Buffer.count = c.capture != 0 ? 0 : yv::capture::kNone;
    Set_Area_Pen_Mode(c.mode);
    Set_Area_Line_Width(c.width);
    EXPECT_EQ(pen().dashStyle, c.deviceMode);
    EXPECT_EQ(pen().penWidth, c.deviceWidth);
    // Switched off here because the next round sets its starting mode and width before it assigns
    // its own switches.
    Pen_State.highlightMode = 0;
    Pen_Moves_State.modeSuppressed = 0;
  }
}

TEST_F(DeviceAreas, ClearingTheDrawingAreaWaitsForTheOffscreenStep) {
  struct Case {
    const char* what;
    int offscreen, background, zoomOne, zoomArea;
    bool cleared;
  };
  const Case cases[] = {
      {"plain", 0, 0, 0, 0, true},
      {"off-screen step", 1, 0, 0, 0, false},
      {"macro draws in the background", 0, 1, 0, 0, false},
      {"zooming another viewport", 0, 0, 1, 13, false},
      {"zooming this area", 0, 0, 1, 1, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Drawn afresh each round, as a round that clears leaves no line for the next to lose.
    scribble();
    // Without this check a window that was black all along would pass as cleared.
    ASSERT_TRUE(scribbled());
    Display_State.offscreenDrawing = c.offscreen;
    Output_Area_State.backgroundDrawing = c.background;
    // While a zoom is on, the clear goes through only for the zoomed area: 13 against area 1 keeps
    // the line, 1 against 1 wipes it.
    Zoom_Area_State = {c.zoomOne, c.zoomArea};
    Clear_Output_Area(1);
    EXPECT_EQ(!scribbled(), c.cleared);
  }
}

TEST_F(DeviceAreas, ResumingTheEchoRestartsTheRubberBandOfThePickMode) {
  Output_Area_State.cursorKind = 0;
  Set_Pick_Mode(-2);
  Resume_Cursor_Echo();
  // The negative pick mode -2 comes out as band kind 2.
  EXPECT_EQ(Rubber_Band_State.kind, 2);
  EXPECT_EQ(Rubber_Band_State.echoOn, 1);
  Rubber_Band_Off();
  EXPECT_EQ(Rubber_Band_State.echoOn, 0);
}

TEST_F(DeviceAreas, NoEchoWhileAnInlineStepRedraws) {
  // This word holds back both ways of starting the echo tried below, the resume and the direct
  // Rubber_Band_On.
  Output_Area_State.inlineViewStep = 1;
  Set_Pick_Mode(1);
  Resume_Cursor_Echo();
  Rubber_Band_On(1);
  EXPECT_EQ(Rubber_Band_State.echoOn, 0);
}

TEST_F(DeviceAreas, InittSelectsTheDrawingArea) {
  // Both area words start at 7 and the flag at -1, so the values checked afterwards must have been
  // written by initt.
  Output_Area_State.requestedArea = 7;
  Output_Area_State.currentArea = 7;
  int flag = -1;
  initt(flag);
  EXPECT_EQ(flag, 0);
  EXPECT_EQ(Get_Output_Area(), 1);
  EXPECT_EQ(Output_Area_State.currentArea, 1);
  EXPECT_EQ(yv::macroWord(yv::kMacroScreenInputReady), 1);
  EXPECT_EQ(Drawing_Area_Geometry.pivotX, Drawing_Area_Geometry.width / 2);
  EXPECT_EQ(Drawing_Area_Geometry.pivotY, Drawing_Area_Geometry.height / 2);
  // Gives the pivot check its meaning: with a width of 0, a pivot left at 0 would match as well.
  EXPECT_GT(Drawing_Area_Geometry.width, 0);
}

}  // namespace

// The Draw menu's display group on a memory display (engine tests): the
// point markers, one entity kind, the cancelled viewport pick, what the group
// remembers of the last picture, and the output pass of plot and print jobs
// set up through the state that the print and plot commands leave for it.
#include <gtest/gtest.h>

#include "gui/dlg_table.h"
#include "gui/dialog_script.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "attributes/session_flags.h"
#include "console/prompt_form.h"
#include "base/text_window.h"
#include "console/output_areas.h"
#include "console/prompt_line.h"
#include "database/layers.h"
#include "database/point_operations.h"
#include "display/view_commands.h"
#include "display/viewport_layout.h"
#include "files/drawing_load.h"
#include "files/pen_colour_table.h"
#include "files/pen_colours.h"
#include "display/tests/kept_lines.h"
#include "files/tests/display_group_fixture.h"
#include "geometry/view_records.h"
#include "graphics/device_internal.h"
#include "graphics/device_output.h"
#include "graphics/drawing_palette.h"
#include "graphics/input_state.h"
#include "graphics/pen_attributes.h"
#include "graphics/pen_state.h"
#include "graphics/tests/kernel_view.h"
#include "graphics/viewports.h"
#include "graphics/world_coordinates.h"
#include "gui/dialog_script.h"
#include "gui/dlg_table.h"
#include "output/plotter_state.h"
#include "output/print_page_view.h"

namespace {

using displaytest::DisplayGroup;

constexpr int kRed = 990000, kGreen = 9900;

bool shownInMessageWindow(const std::string& text) {
  for (const std::string& line : yv::shownMessageLines())
    if (line.find(text) != std::string::npos) return true;
  return false;
}

// Two lines over the same pixels, line 1 in red and line 2 in green, drawn
// across the middle of the view; the screen is cleared afterwards.
void twoLinesOnTopOfEachOther() {
  const int colours[] = {kRed, kGreen};
  for (int p = 1; p <= 2; ++p) {
    int colour = colours[p - 1];
    Pen_Colour_Table.colour[p - 1] = colour;
    Define_Pen_Colour(p, colour);
  }
  Layer_Table.state[1] = 1;
  // One pixel per world unit from the lower left of the drawing area.
  const double y = 0.5 * DisplayGroup::kHeight;
  const double x1 = 0.2 * DisplayGroup::kWidth, x2 = 0.8 * DisplayGroup::kWidth;
  for (int pen = 0; pen < 2; ++pen) {
    Set_Current_Attributes(pen, 2, 0, 0);
    int line = 0, status = 0;
    Add_Line_By_Coordinates(x1, y, 0.0, x2, y, 0.0, line, status);
  }
  Clear_Output_Area(1);
  flushg();
}

// The colours that the drawing window shows (the background left out).
std::vector<std::uint32_t> coloursShown() {
  std::vector<std::uint32_t> seen;
  const std::vector<unsigned> pixels =
      yv::test::windowPixels(DisplayGroup::kWidth, DisplayGroup::kHeight);
  for (unsigned p : pixels) {
    const std::uint32_t rgb = p & 0xFFFFFFu;
    if (p != pixels.front() && std::find(seen.begin(), seen.end(), rgb) == seen.end())
      seen.push_back(rgb);
  }
  return seen;
}

constexpr std::uint32_t kRedPixel = 0xFF0000, kGreenPixel = 0x00FF00;

// Stores a point at (50, 50) and gives the index, in the window's pixels, of
// a pixel of its marker cross off its centre, where the two strokes meet.
std::size_t markedPointPixel() {
  int point = 0;
  double x = 50, y = 50;
  Store_Point(x, y, 0, point, 0.5);
  double dx = 0, dy = 0;
  Model_To_Device(50, 50, 0, dx, dy);
  return static_cast<std::size_t>(yv::device::outputY(Nearest_Int(dy) - 2) * DisplayGroup::kWidth +
                                  yv::device::outputX(Nearest_Int(dx) - 2));
}

TEST_F(DisplayGroup, PointsToggleShowsThenHidesTheMarkersAndSolidModeLeavesThem) {
  const std::size_t at = markedPointPixel();
  struct Step {
    int variant;
    int markers;
    bool shown;
  } steps[] = {
      {1, 1, true},   // Points (Toggle): shown, drawn inverse
      {1, 0, false},  // Points (Toggle) again: the inverse cross drawn over itself is gone
      {2, 0, true},   // Solid Mode: drawn solid, the word kept
  };
  Pen_State.pointMarkers = 0;
  Clear_Output_Area(1);
  for (const Step& s : steps) {
    run(2, s.variant);
    flushg();
    const std::vector<unsigned> pixels =
        yv::test::windowPixels(DisplayGroup::kWidth, DisplayGroup::kHeight);
    EXPECT_EQ(Pen_State.pointMarkers, s.markers) << s.variant;
    EXPECT_EQ(pixels[at] != pixels.back(), s.shown) << s.variant;
    EXPECT_TRUE(regentest::passes().empty()) << "the picture is not regenerated";
  }
}

TEST_F(DisplayGroup, ShownPointMarkersStayShownThroughARedraw) {
  const std::size_t at = markedPointPixel();
  struct Step {
    int item, variant;
    bool shown;
  } steps[] = {
      {2, 1, true},   // Points (Toggle): shown
      {1, 1, true},   // All: the redraw draws them again
      {2, 1, false},  // Points (Toggle): hidden
      {1, 1, false},  // All: and stay hidden
  };
  Pen_State.pointMarkers = 0;
  Clear_Output_Area(1);
  for (const Step& s : steps) {
    run(s.item, s.variant);
    flushg();
    const std::vector<unsigned> pixels =
        yv::test::windowPixels(DisplayGroup::kWidth, DisplayGroup::kHeight);
    EXPECT_EQ(pixels[at] != pixels.back(), s.shown) << s.item << "," << s.variant;
  }
  Pen_State.pointMarkers = 0;
}

TEST_F(DisplayGroup, LinesAreDrawnFromTheHighestNumberDownUnlessTheMenuAsksUpwards) {
  twoLinesOnTopOfEachOther();
  struct Case {
    int order, variant;
    std::uint32_t onTop;  // the line drawn last
  } cases[] = {{0, 1, kRedPixel}, {1, 1, kGreenPixel}, {1, 2, kRedPixel}};
  for (const Case& c : cases) {
    Session_Flags.drawingOrder = c.order;
    Clear_Output_Area(1);
    run(3, c.variant);
    flushg();
    EXPECT_EQ(coloursShown(), std::vector<std::uint32_t>{c.onTop})
        << "order " << c.order << ", sub-option " << c.variant;
  }
}

TEST_F(DisplayGroup, ACancelledViewportPickDrawsNothing) {
  twoLinesOnTopOfEachOther();
  set_viewport_layout(2);  // two viewports side by side, each showing the view
  yv::test::everyViewportShowsThisView();
  Viewport_Layout.count = 2;
  Viewport_Layout.onFlags[1] = Viewport_Layout.onFlags[2] = 1;
  struct Case {
    int item, button;
    bool drawn;
  } cases[] = {
      {3, 1, true},  // a point picks the viewport: the lines
      {3, 4, false},
      {5, 4, false},
      {8, 4, false},  // the right button cancels
  };
  for (const Case& c : cases) {
    Clear_Input_Rings();
    queue_locator_event(c.button, kWidth / 4, kHeight / 2);
    Clear_Output_Area(1);
    run(c.item, 1);
    flushg();
    EXPECT_EQ(!coloursShown().empty(), c.drawn) << c.item << " button " << c.button;
  }
  Clear_Input_Rings();
}

TEST_F(DisplayGroup, TheLastPictureIsShadedOnlyAfterTheShadedImage) {
  struct Case {
    int item, variant;
    int after;  // -1: left as it was
  } cases[] = {
      {1, 1, 0},  {3, 1, 0},  {4, 1, 0},  {5, 1, 0},  {6, 1, 0},   {7, 1, 0},   {8, 1, 0},
      {10, 1, 0}, {11, 3, 1}, {2, 1, -1}, {9, 1, -1}, {13, 2, -1}, {12, 1, -1},
  };
  for (const Case& c : cases) {
    for (int before : {0, 1}) {
      Last_Picture_Shaded.shaded = before;
      // The 3D views ask for their options: the user cancels.
      if (c.item == 10 || c.item == 11) yv::test::clickInDialog(kDlgCancelId);
      // The attribute display asks for the control file first: cancelled.
      if (c.item == 9) yv::test::clickInDialog(yv::prompt_form::kCancel);
      run(c.item, c.variant);
      EXPECT_EQ(Last_Picture_Shaded.shaded, c.after < 0 ? before : c.after)
          << c.item << "," << c.variant << " after " << before;
    }
  }
}

TEST_F(DisplayGroup, TheOutputPassWithoutAJobSaysSoAndLeavesTheScreen) {
  yv::display_group::outputPendingWord() = 0;
  Last_Picture_Shaded.shaded = 1;
  yv::viewCommandLog().clear();
  run(12, 1);
  EXPECT_TRUE(textWindowHas("No plot or print job is waiting"));
  EXPECT_TRUE(regentest::passes().empty());
  EXPECT_EQ(calls("Model_Output_3D(5,0)"), 0);
  EXPECT_TRUE(yv::viewCommandLog().empty()) << "no zoom to the extents";
  EXPECT_EQ(Drawing_Scale_Common.fastDraw, 0);
  EXPECT_EQ(Print_View_Common.outputPass, 1) << "the pass began and stopped at once";
}

TEST_F(DisplayGroup, AllDuringAThreePagePrintDrawsEachPageAndEndsTheJobOnce) {
  jobWaits(true, 3);
  const View_Transform_Record screen = View_Transform;
  run(12, 1);
  EXPECT_EQ(regentest::passes().size(), 3u);
  const yv::test::Print_Job_Calls& job = yv::test::printJobCalls();
  EXPECT_EQ(job.end, 1) << "the job ends after the last page only";
  EXPECT_EQ(Print_Page_View.restores, 3) << "two page steps and the end of the job";
  EXPECT_GE(Print_Page_View.mappings, 2) << "each further page gets its view";
  EXPECT_EQ(View_Transform.xScale, screen.xScale) << "the screen has its view back";
  EXPECT_EQ(View_Transform.yScale, screen.yScale);
  EXPECT_EQ(View_Transform.xOrigin, screen.xOrigin);
  EXPECT_EQ(View_Transform.yOrigin, screen.yOrigin);
  EXPECT_EQ(Print_View_Common.pagesLeft, 1);
  EXPECT_EQ(Print_View_Common.pageWord, 1) << "the first entry of the page stack is the last page";
  EXPECT_DOUBLE_EQ(Output_Width_Scale, 1.0) << "back after the pass";
}

TEST_F(DisplayGroup, APageCountBeyondThePageStackIsPrintedPageByPage) {
  const int pages = yv::kPageStackSize + 3;
  jobWaits(true, pages);
  run(12, 1);
  EXPECT_EQ(regentest::passes().size(), static_cast<std::size_t>(pages));
  EXPECT_EQ(yv::test::printJobCalls().end, 1);
  EXPECT_EQ(Print_View_Common.pageWord, 1);
}

TEST_F(DisplayGroup, APlotDrawsTheDrawingTheComposedDrawingOrAsksForA3DPicture) {
  struct Case {
    const char* what;
    bool composed, view3D;
    std::size_t passes;
    int asked;
  } cases[] = {
      {"2D drawing: item 1, then the pass ends", false, false, 1, 0},
      {"composed drawing: item 13, then the pass ends", true, false, 0, 0},
      {"3D view: the picture list, a normal picture", false, true, 1, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    regentest::passes().clear();
    yv::test::outputPassCalls() = {};
    yv::load::setDrawingLoaded(c.composed ? 1 : 0);
    View3D_State.currentMode = c.view3D ? 1 : 0;
    Plotter_State.running = 1;
    jobWaits(false);
    run(12, 1);
    EXPECT_EQ(regentest::passes().size(), c.passes);
    EXPECT_EQ(yv::test::outputPassCalls().pictureAsked, c.asked);
    EXPECT_EQ(Plotter_State.running, 1)
        << "a strip's pass leaves the plot to end after the last strip";
    Plotter_State.running = 0;
    EXPECT_EQ(yv::display_group::outputPendingWord(), 0) << "the job is done";
    EXPECT_EQ(Drawing_Scale_Common.fastDraw, 0);
  }
  yv::load::setDrawingLoaded(0);
  View3D_State.currentMode = 0;
}

TEST_F(DisplayGroup, HiddenLineOrShadingIsNotPlottedWhileAPenPlotRuns) {
  struct Case {
    int picture;
    const char* notCalled;
    const char *message, *lastLine;
  } cases[] = {
      {2, "Hidden_Line_Removal(1,0)", "Hidden-line view not possible while a pen plot runs",
       "Plot the normal picture of the 3D view instead"},
      {3, "Model_Output_3D(4,0)", "Shaded image not possible while a pen plot runs",
       "Shaded image not possible while a pen plot runs"}};
  View3D_State.currentMode = 1;
  for (const Case& c : cases) {
    yv::clearPendingCallLog();
    yv::test::outputPassCalls() = {};
    yv::test::outputPassCalls().pictureChoice = c.picture;
    jobWaits(false);
    run(12, 1);
    EXPECT_EQ(calls(c.notCalled), 0) << c.picture;
    EXPECT_TRUE(regentest::passes().empty());
    EXPECT_EQ(yv::test::outputPassCalls().pictureAsked, 1);
    EXPECT_TRUE(shownInMessageWindow(c.message)) << c.picture;
    EXPECT_TRUE(shownInMessageWindow(c.lastLine)) << c.picture;
  }
  View3D_State.currentMode = 0;
}

TEST_F(DisplayGroup, AfterPrintingTheScreenGetsItsOwnPictureBack) {
  struct Case {
    int shadedBefore;
    int shadedAgain;
    bool zoomed;
  } cases[] = {{1, 1, false}, {0, 0, true}};
  View3D_State.currentMode = 1;
  for (const Case& c : cases) {
    yv::clearPendingCallLog();
    yv::clearTextWindowLines();
    yv::viewCommandLog().clear();
    Last_Picture_Shaded.shaded = c.shadedBefore;
    jobWaits(true, 1);
    run(12, 1);
    // The shading pass without its dialog says how many facets it found.
    EXPECT_EQ(textWindowHas("Facets:"), c.shadedAgain == 1) << c.shadedBefore;
    const auto& views = yv::viewCommandLog();
    EXPECT_EQ(std::find(views.begin(), views.end(), "zoom -1 0") != views.end(), c.zoomed)
        << c.shadedBefore;
  }
  View3D_State.currentMode = 0;
}

// The red of pen p as the device shows it.
int deviceRed(int p) {
  const auto& entries = drawingPalette.entries;
  const std::size_t k = static_cast<std::size_t>(p + 3);
  return k < entries.size() ? entries[k].red : -1;
}

TEST_F(DisplayGroup, PrintsAreDrawnInPrintColoursAndTheScreenGetsItsColoursBack) {
  Pen_Colour_Table.colour[2] = kRed;
  int colour = kRed;
  Define_Pen_Colour(3, colour);
  ASSERT_EQ(deviceRed(3), 255);
  static int redDuringPass;
  redDuringPass = -1;
  yv::observeEntityPasses([](int, int) { redDuringPass = deviceRed(3); });
  jobWaits(true, 1);
  run(12, 1);
  EXPECT_EQ(redDuringPass, 0) << "printed black without colour printing";
  EXPECT_EQ(deviceRed(3), 255);
  EXPECT_EQ(Pen_Colour_Table.colour[2], kRed) << "the table keeps the screen colour";
}

}  // namespace

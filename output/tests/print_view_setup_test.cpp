// The printed page's view on the engine's records: the screen view saved
// once a page and given back bit for bit, the clip, the pen widths in
// printer pixels and the progress shown.
#include <gtest/gtest.h>

#include "base/engine_reset.h"
#include "display/draw_switches.h"
#include "graphics/world_coordinates.h"
#include "output/output_pass.h"
#include "output/print_job.h"
#include "output/print_output.h"
#include "output/print_page_view.h"
#include "output/print_view.h"
#include "output/print_job_state.h"

namespace {

using namespace yv::print_view;

// Drives Print_Set_View, Print_Restore_View and the calls around them on the engine's shared
// records, starting from a known screen view and a fitted window of 200 by 100 on a page of 1000
// by 1000. Setting the view puts the page's mapping into View_Transform, and restoring brings the
// screen's copy back; the clip, culling switches and pen widths are worked out between the two.
// The records are global, so the fixture resets them before and after a test. The progress test
// uses no fixture and resets them itself.
class PrintViewSetup : public ::testing::Test {
 protected:
  void SetUp() override {
    yv::resetEngineState();
    // Values such as 0.123456789 have no exact binary form, so undoing the mapping by arithmetic
    // could miss them by a rounding error; a kept copy gives them back exactly.
    View_Transform.xScale = 0.123456789;
    View_Transform.yScale = 0.987654321;
    View_Transform.xOrigin = -17.25;
    View_Transform.yOrigin = 3.0e-7;
    Page_Metrics& p = Print_Page_View.page;
    p.width = p.physicalWidth = 1000;
    p.height = p.physicalHeight = 1000;
    Print_Page_View.printRange = kRangeWindow;
    // The far corner comes first, so these tests also depend on the corners being sorted.
    const double window[] = {200, 100, 0, 0};
    std::copy(std::begin(window), std::end(window), Print_Page_View.printWindow);
    Print_Plot_Settings.fitToPage = 1;
  }
  void TearDown() override { yv::resetEngineState(); }
};

TEST_F(PrintViewSetup, TheScreenViewComesBackBitForBit) {
  const View_Transform_Record before = View_Transform;
  int keep = 0;
  Print_Set_View(keep);
  // 1000 / 200 gives the scale of 5, and the strip of 250 pixels below the drawing is 50 units,
  // hence the origin at -50.
  EXPECT_DOUBLE_EQ(View_Transform.xScale, 5.0);
  EXPECT_DOUBLE_EQ(View_Transform.yOrigin, -50.0);
  // A second mapping of the same page (a changed view) keeps the first copy.
  Print_Page_View.printWindow[0] = 400;
  Print_Set_View(keep);
  EXPECT_DOUBLE_EQ(View_Transform.xScale, 2.5);
  int one = 1;
  Print_Set_View(one);
  Print_Restore_View();
  // These compare exactly, where EXPECT_DOUBLE_EQ would let a few last bits differ.
  EXPECT_EQ(View_Transform.xScale, before.xScale);
  EXPECT_EQ(View_Transform.yScale, before.yScale);
  EXPECT_EQ(View_Transform.xOrigin, before.xOrigin);
  EXPECT_EQ(View_Transform.yOrigin, before.yOrigin);
  EXPECT_EQ(Output_Width_Scale, 1.0);
  // Nothing is given back twice.
  View_Transform.xScale = 42;
  Print_Restore_View();
  EXPECT_EQ(View_Transform.xScale, 42);
}

TEST_F(PrintViewSetup, EveryPageOfAMultiPagePrintGivesTheScreenViewBack) {
  const View_Transform_Record before = View_Transform;
  int keep = 0, one = 1;
  Print_Set_View(keep);
  // Each turn closes the page before and opens the next, so the restore behind the loop belongs to
  // page 3. Without the restore in between, a page's mapping could be mistaken for the screen's
  // view.
  for (int page = 2; page <= 3; ++page) {
    Print_Restore_View();
    EXPECT_EQ(View_Transform.xScale, before.xScale) << page;
    Print_Set_View(one);
    EXPECT_DOUBLE_EQ(View_Transform.xScale, 5.0) << page;
  }
  Print_Restore_View();
  EXPECT_EQ(View_Transform.xScale, before.xScale);
  EXPECT_EQ(View_Transform.yScale, before.yScale);
  EXPECT_EQ(View_Transform.xOrigin, before.xOrigin);
  EXPECT_EQ(View_Transform.yOrigin, before.yOrigin);
}

TEST_F(PrintViewSetup, TheScreenRangeIsReadWithTheScreensViewOnEveryMapping) {
  Print_Page_View.printRange = kRangeScreen;
  Drawing_Area_Geometry.width = 400;
  Drawing_Area_Geometry.height = 200;
  // At 2 pixels per unit the area of 400 by 200 pixels shows 200 by 100 units; the tolerance of 1
  // leaves room for a pixel at the edges.
  View_Transform.xScale = View_Transform.yScale = 2.0;
  View_Transform.xOrigin = 10;
  View_Transform.yOrigin = 20;
  double width = 0, height = 0;
  Print_Window_Size(width, height);
  EXPECT_NEAR(width, 200, 1.0);
  EXPECT_NEAR(height, 100, 1.0);
  int keep = 0;
  Print_Set_View(keep);
  const View_Transform_Record first = View_Transform;
  // View_Transform now holds the page's scale of about 5. Reading the screen range with it would
  // give 400 / 5 = 80 units instead of 200, and the second mapping would differ from the first.
  Print_Set_View(keep);
  EXPECT_EQ(View_Transform.xScale, first.xScale);
  EXPECT_EQ(View_Transform.yScale, first.yScale);
  EXPECT_EQ(View_Transform.xOrigin, first.xOrigin);
  EXPECT_EQ(View_Transform.yOrigin, first.yOrigin);
  Print_Window_Size(width, height);
  EXPECT_NEAR(width, 200, 1.0) << "measured on the screen's view while the page is mapped";
}

TEST_F(PrintViewSetup, TheRangeDecidesTheCullingSwitchesUntilTheViewIsBack) {
  // A sub-drawing turns on both switches, the screen range only noCulling, and a window neither.
  struct Case {
    int range, noCulling, drawAll;
  } cases[] = {{kRangeSubDrawing, 1, 1}, {kRangeScreen, 1, 0}, {kRangeWindow, 0, 0}};
  for (const Case& c : cases) {
    Draw_Switches.noCulling = 0;
    Draw_Switches.drawWithoutWindowTest = 0;
    Print_Page_View.printRange = c.range;
    int keep = 0;
    Print_Set_View(keep);
    EXPECT_EQ(Draw_Switches.noCulling, c.noCulling) << c.range;
    EXPECT_EQ(Draw_Switches.drawWithoutWindowTest, c.drawAll) << c.range;
    // The repeated mapping must not take the switches it finds turned on for the original ones, or
    // the restore would leave them at 1.
    Print_Set_View(keep);
    Print_Restore_View();
    EXPECT_EQ(Draw_Switches.noCulling, 0) << c.range;
    EXPECT_EQ(Draw_Switches.drawWithoutWindowTest, 0) << c.range;
  }
}

TEST_F(PrintViewSetup, TheClipStartsAtTheEndOfTheBottomStrip) {
  int keep = 0;
  Print_Set_View(keep);
  int left = -1, bottom = -1, width = -1, height = -1;
  get_print_clip(left, bottom, width, height);
  EXPECT_EQ(left, 0);
  EXPECT_EQ(bottom, 250);
  EXPECT_EQ(width, 1000);
  EXPECT_EQ(height, 500);
  EXPECT_EQ(Print_Page_View.region.kind, Region_Kind::Rect);
  EXPECT_EQ(Print_Page_View.region.top, 250);
  EXPECT_EQ(Print_Page_View.region.bottom, 750);
  int status = -1;
  set_print_mapping(status);
  EXPECT_EQ(status, 0);
  int pageWidth = 0, pageHeight = 0, originX = -1, originY = -1;
  get_print_layout(left, bottom, width, height, pageWidth, pageHeight, originX, originY);
  EXPECT_EQ(bottom, 250);
  EXPECT_EQ(height, 500);
  EXPECT_EQ(pageWidth, 1000);
  EXPECT_EQ(pageHeight, 1000);
  EXPECT_EQ(originX, 0);
  EXPECT_EQ(originY, 1000);
  // The flag takes effect at the next mapping, which works the region out anew.
  Print_Job_State.blankPage = 1;
  Print_Set_View(keep);
  EXPECT_EQ(Print_Page_View.region.kind, Region_Kind::Empty);
}

TEST_F(PrintViewSetup, TheWindowSizeIsThatOfTheNextMapping) {
  double width = 0, height = 0;
  // No view has been set yet; the size comes from the range alone.
  Print_Window_Size(width, height);
  EXPECT_DOUBLE_EQ(width, 200);
  EXPECT_DOUBLE_EQ(height, 100);
}

TEST_F(PrintViewSetup, PenWidthsAreConvertedToPrinterPixelsOnceAPage) {
  Print_View_Common.printerOutput = 1;
  int keep = 0;
  Print_Set_View(keep);
  // Set after the mapping, so that the mapping cannot replace it.
  Output_Width_Scale = 2.0;
  Print_Pen_Widths();
  // 600 dpi: 0.25 mm is 5.9 pixels, 0.35 mm 8.3, 1.0 mm 23.6; twice that.
  EXPECT_EQ(Print_Page_View.penWidths[0], 12);
  // The width is rounded to whole pixels before it is scaled: 8.3 becomes 8 and then 16, while
  // 16.5 rounded at the end would give 17. In the same way 1.0 mm gives 24 x 2 = 48 and not 47.
  EXPECT_EQ(Print_Page_View.penWidths[1], 16);
  EXPECT_EQ(Print_Page_View.penWidths[4], 48);
  EXPECT_EQ(Print_Page_View.penWidths[8], 0);
  Output_Width_Scale = 1.0;
  Print_Pen_Widths();
  EXPECT_EQ(Print_Page_View.penWidths[0], 12);  // done for this page
  // Giving the view back ends the page, so the widths are worked out again after the next mapping.
  Print_Restore_View();
  Print_Set_View(keep);
  Output_Width_Scale = 0.001;  // too small: taken as 1
  Print_Pen_Widths();
  // Taken literally, a scale of 0.001 would make the width vanish; with 1 it is the 5.9 pixels
  // rounded to 6.
  EXPECT_EQ(Print_Page_View.penWidths[0], 6);
}

TEST_F(PrintViewSetup, NoPenWidthsWhileNotPrinting) {
  Print_Pen_Widths();
  // The mark stays clear, so a later call that does print can still convert the widths.
  EXPECT_EQ(Print_Page_View.penWidthsDone, 0);
  EXPECT_EQ(Print_Page_View.penWidths[0], 0);
}

TEST(PrintProgress, AComposedDrawingSharesTheProgressBySubDrawings) {
  // A composed drawing shows percent * sub / subs, cut to a whole number: 85 * 1 / 3 gives 28.
  // With no sub-drawings the percentage is shown unchanged, which avoids a division by 0.
  struct Case {
    int percent, area, sub, subs, shown;
  } cases[] = {{50, kAreaNormal, 2, 4, 50},
               {50, kAreaComposed, 2, 4, 25},
               {85, kAreaComposed, 1, 3, 28},
               {85, kAreaComposed, 3, 3, 85},
               {20, kAreaComposed, 1, 0, 20}};
  for (const Case& c : cases)
    EXPECT_EQ(progressShown(c.percent, c.area, c.sub, c.subs), c.shown)
        << c.percent << " " << c.area << " " << c.sub << "/" << c.subs;
  yv::resetEngineState();
  // The argument is a percentage here and ends up as the progress, unscaled after the reset.
  Print_Line_Width(60);
  EXPECT_EQ(Print_Page_View.progress, 60);
  yv::resetEngineState();
}

}  // namespace

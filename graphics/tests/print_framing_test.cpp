/*
 * Checks how a page of output is opened and closed around drawing, and how the canvas colour gets
 * to a pen. The fixture sets the shared print records as if a printer were already chosen and
 * open, then each test changes a few fields and calls begin_print_output, end_print_output or the
 * canvas functions. Results are read back from the same records, from the gesture lock and from
 * the counters behind printJobCalls. The last test needs no device, as it only converts a number.
 */
#include <gtest/gtest.h>

#include "database/int_stacks.h"
#include "display/polygon_vertices.h"
#include "files/pen_colours.h"
#include "graphics/input_state.h"
#include "graphics/pen_state.h"
#include "graphics/print_framing.h"
#include "graphics/tests/device_fixture.h"
#include "graphics/toolbox_hiding.h"
#include "output/print_device.h"
#include "output/print_job.h"
#include "output/print_page_view.h"
#include "output/print_job_state.h"
#include "output/print_view.h"

namespace {

using yv::test::printJobCalls;

// The page goes to the PostScript file printer, into a file of the test's
// own, with the options of an earlier print.
class PrintFraming : public devicetest::DeviceTest {
 protected:
  void SetUp() override {
    DeviceTest::SetUp();
    Print_View_Common.printingActive = 1;
    Print_View_Common.printerOutput = 1;
    Print_Job_State.printerName = "PostScript file";
    Print_Job_State.printerOpen = 1;
    Print_Job_State.outputFile = ::testing::TempDir() + "framing_page.ps";
    Print_Session.defaultPrinterRun = 1;
    Print_Session.optionsDone = 1;
  }
  void TearDown() override {
    release_printer_dc();
    DeviceTest::TearDown();
  }
};

// The gesture lock is taken and released even when no print is active, while the job counters stay
// at zero.
TEST_F(PrintFraming, WithoutPrintingOnlyTheDisplayIsSwitched) {
  Print_View_Common.printingActive = 0;
  // Starts at a value the call does not give, so the 0 below proves that status was written.
  int status = -1;
  begin_print_output(status);
  EXPECT_EQ(status, 0);
  EXPECT_EQ(Input_State.gestureLock, 1);
  EXPECT_EQ(printJobCalls().begin, 0);
  end_print_output();
  EXPECT_EQ(Input_State.gestureLock, 0);
  EXPECT_EQ(printJobCalls().end, 0);
}

TEST_F(PrintFraming, APageIsBegunOnceAndItsViewSetWhenTheStampMoved) {
  Print_Plot_Settings.fitToPage = 1;
  int status = -1;
  begin_print_output(status);
  EXPECT_EQ(status, 0);
  EXPECT_EQ(Print_View_Common.pagePrinting, 1);
  EXPECT_EQ(Print_View_Common.fitToPage, 1);
  EXPECT_EQ(printJobCalls().begin, 1);
  EXPECT_EQ(Print_Page_View.mappings, 1);
  // The view is mapped again only when viewStamp differs from savedViewStamp: stamp 0 repeats the
  // first call and stays at 1 mapping, 5 makes it 2, the second 5 adds none, 6 makes it 3.
  const struct { int stamp, setViews; } steps[] = {{0, 1}, {5, 2}, {5, 2}, {6, 3}};
  for (const auto& s : steps) {
    Print_View_Common.viewStamp = s.stamp;
    begin_print_output(status);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(printJobCalls().begin, 1) << "begun once";
    EXPECT_EQ(Print_Page_View.mappings, s.setViews) << s.stamp;
    EXPECT_EQ(Print_View_Common.savedViewStamp, s.stamp);
  }
}

TEST_F(PrintFraming, AFailedStartUndoesThePrinterStateAndUnlocks) {
  // No printer was chosen: the page cannot start.
  Print_Job_State.printerName.clear();
  int status = 0;
  begin_print_output(status);
  EXPECT_EQ(status, 1);
  EXPECT_EQ(printJobCalls().abandon, 1);
  EXPECT_EQ(Print_Page_View.mappings, 0);
  EXPECT_EQ(Print_View_Common.pagePrinting, 0);
  EXPECT_EQ(Print_View_Common.printerOutput, 0);
  EXPECT_EQ(Input_State.gestureLock, 0);
}

// The job ends with 0 or 1 pages left. With 2 or 5 left it goes on and the gestures stay locked.
// Item 13 unlocks them but does not end the job, even with no pages left.
TEST_F(PrintFraming, TheEndWaitsForTheLastPageAndLeavesTheDisplayGroupItsOwnEnd) {
  const struct {
    int pagesLeft, item, ends;
    int locked;  // the gestures after the end
  } cases[] = {{0, 0, 1, 0}, {1, 4, 1, 0}, {2, 0, 0, 1}, {5, 0, 0, 1}, {0, 13, 0, 0}};
  for (const auto& c : cases) {
    printJobCalls() = {};
    Print_Page_View.restores = 0;
    int on = 1;
    // Locked anew for each case, since an earlier end may have released it.
    set_gesture_lock(on);
    Print_View_Common.printingActive = 1;  // an end clears it
    Print_View_Common.pagesLeft = c.pagesLeft;
    Print_View_Common.printItem = c.item;
    end_print_output();
    EXPECT_EQ(printJobCalls().end, c.ends) << c.pagesLeft << "/" << c.item;
    EXPECT_EQ(Print_Page_View.restores, c.ends);
    EXPECT_EQ(Input_State.gestureLock, c.locked);
  }
}

// Words from 20000000 up to but not including 40000000 count as a canvas colour, and printCanvas
// must be set too.
TEST_F(PrintFraming, TheCanvasIsPaintedOnlyForACanvasWordInItsRange) {
  const struct {
    int printCanvas, word;
    bool painted;
  } cases[] = {
      {1, 20000000 + 0xFF8000, true}, {1, 20000000 + 0x0000FF, true},  {1, 19999999, false},
      {1, 40000000, false},           {0, 20000000 + 0xFF8000, false}, {1, 0, false}};
  for (const auto& c : cases) {
    Print_Plot_Settings = {0, c.printCanvas, 1.0, 2.0, 30.0, 40.0};
    Pen_Colour_State.canvasWord = c.word;
    // Emptied first, so a count of 4 can only come from the rectangle painted in this case.
    Polygon_Vertices.count = 0;
    Pen_State.currentPen = 5;
    print_canvas();
    EXPECT_EQ(Polygon_Vertices.count == 4, c.painted) << c.word;
    EXPECT_EQ(Pen_State.currentPen, 5) << "the pen is given back";
  }
}

// The spare pen is 63, or 62 when 63 is itself the current pen, so the pen in use never has its
// colour replaced.
TEST_F(PrintFraming, TheSparePenCarriesTheCanvasColourBesideTheCurrentPen) {
  const struct { int current, spare; } cases[] = {{0, 63}, {10, 63}, {63, 62}};
  Pen_Colour_State.canvasWord = 20000000 + 255 * 65536 + 128 * 256;
  for (const auto& c : cases) {
    Pen_State.currentPen = c.current;
    canvas_pen(1);
    EXPECT_EQ(Pen_State.currentPen, c.spare) << c.current;
    canvas_pen(0);
    EXPECT_EQ(Pen_State.currentPen, c.current) << "given back";
  }
}

TEST(CanvasPenColour, ChannelsScaleToTheColourCodeToTheNearest) {
  const struct {
    int word, code;
  } cases[] = {{20000000, 0},
               {20000000 + 255 * 65536 + 128 * 256, 995000},
               {36777215, 999999},
               {20000000 + 1 * 65536 + 2 * 256 + 3, 101}};
  for (const auto& c : cases) EXPECT_EQ(canvasPenColourCode(c.word), c.code) << c.word;
}

}  // namespace

// The window print range: the user's two corners become the print window,
// kept for a page printed again from the options; an abandoned pick is a
// cancel.
#include <gtest/gtest.h>

#include "base/engine_reset.h"
#include "output/print_job.h"
#include "output/print_job_state.h"
#include "output/print_page_view.h"
#include "output/printer_side.h"

namespace {

// A stub stands in for the corner picker: pickCorners hands out what g_pick holds, counts its
// calls in g_picks and keeps the prompt number it was given. SetUp resets the engine first, so
// that the reset cannot undo the hook or the area and range set after it. A test fills g_pick,
// calls Print_Select_Window and compares the status, the stored window and the call count.
// TearDown removes the hook, which is global and would reach into later tests.
struct Pick {
  double x1, y1, x2, y2;
  int status;
};
Pick g_pick;
int g_picks = 0;
int g_prompt = 0;

void pickCorners(double& x1, double& y1, double& x2, double& y2, int& status, int prompt) {
  ++g_picks;
  g_prompt = prompt;
  x1 = g_pick.x1;
  y1 = g_pick.y1;
  x2 = g_pick.x2;
  y2 = g_pick.y2;
  status = g_pick.status;
}

class PrintWindowSelect : public ::testing::Test {
 protected:
  void SetUp() override {
    yv::resetEngineState();
    yv::setPrintWindowPick(pickCorners);
    g_picks = 0;
    Print_Session.printArea = 1;
    Print_Session.printRange = 2;
  }
  void TearDown() override { yv::setPrintWindowPick(nullptr); }
};

TEST_F(PrintWindowSelect, TheCornersPickedInAnyOrderBecomeTheWindow) {
  g_pick = {80, 10, 20, 60, 0};
  int status = -1;
  Print_Select_Window(status);
  EXPECT_EQ(status, 0);
  EXPECT_EQ(g_prompt, 2826);
  // The window is stored as low x, low y, high x, high y. Here x is swapped (80 and 20) and y
  // already rises, which gives 20, 10, 80, 60.
  const double* w = Print_Page_View.printWindow;
  EXPECT_EQ(w[0], 20);
  EXPECT_EQ(w[1], 10);
  EXPECT_EQ(w[2], 80);
  EXPECT_EQ(w[3], 60);
  EXPECT_EQ(Print_Session.windowPicked, 1);
}

TEST_F(PrintWindowSelect, APreviewFromTheOptionsKeepsTheWindowPickedBefore) {
  g_pick = {0, 0, 50, 40, 0};
  int status = -1;
  Print_Select_Window(status);
  // With previewActive at 1 the second call succeeds without asking, so the changed corners 5, 5,
  // 6, 6 do not reach the window.
  Print_Job_State.previewActive = 1;
  g_pick = {5, 5, 6, 6, 0};
  Print_Select_Window(status);
  EXPECT_EQ(status, 0);
  EXPECT_EQ(g_picks, 1) << "asked again";
  EXPECT_EQ(Print_Page_View.printWindow[2], 50);
  Print_Job_State.previewActive = 0;
  Print_Select_Window(status);
  EXPECT_EQ(g_picks, 2) << "a new print asks for its window";
}

TEST_F(PrintWindowSelect, AnAbandonedOrCancelledPickIsACancel) {
  // The picker's 2 is not passed through: both results come back as 1.
  for (const int given : {1, 2}) {
    g_pick = {0, 0, 50, 40, given};
    int status = -1;
    Print_Select_Window(status);
    EXPECT_EQ(status, 1) << given;
    EXPECT_EQ(Print_Session.windowPicked, 0) << given;
  }
}

TEST_F(PrintWindowSelect, OtherRangesAskNothing) {
  for (const int range : {0, 1}) {
    Print_Session.printRange = range;
    int status = -1;
    Print_Select_Window(status);
    EXPECT_EQ(status, 0);
  }
  // Range 2 alone does not lead to a pick: print area 10 suppresses it. The count at the end
  // covers the calls in the loop as well.
  Print_Session.printRange = 2;
  Print_Session.printArea = 10;
  int status = -1;
  Print_Select_Window(status);
  EXPECT_EQ(status, 0);
  EXPECT_EQ(g_picks, 0);
}

}  // namespace

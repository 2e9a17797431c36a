// The display and settings menus in the running program, headless: View >
// Clear Page runs, keeps the drawing and leaves the drawing area blank, and Set > Set
// Parameters > Define Zoom Factor takes the typed factor and writes it to the
// INI file. The run ends the process, so it runs in a death test; what it saw
// goes to a report file.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "console/prompt_form.h"
#include "gui/dialog_script.h"
#include "database/entities.h"
#include "database/tests/entity_makers.h"
#include "display/entity_drawing.h"
#include "graphics/expose.h"
#include "gui/drawing_test_input.h"
#include "gui/idle_test_step.h"
#include "shell/engine_start.h"
#include "shell/ini_access.h"
#include "shell/tests/delete_undo_run.h"
#include "shell/tests/program_run.h"

namespace {

using frametest::report;
using ::testing::ExitedWithCode;

constexpr int kClearPage = 541, kZoomFactor = 630, kExitCommand = 185;

int g_line = 0;

// The client box that holds the line and the circle.
constexpr int kDrawnBox[4] = {30, 50, 230, 170};

std::string reference(const char* name) { return std::string(YV_TEST_DATA) + "/" + name; }

// How many pixels of the drawn box differ from its top left corner.
int pixelsLeftInTheBox() {
  int w = 0, h = 0;
  const std::vector<unsigned> shown = yv::test::drawingWindowPixels(w, h);
  if (w <= kDrawnBox[2] || h <= kDrawnBox[3]) return -1;
  const unsigned background = shown[kDrawnBox[1] * w + kDrawnBox[0]];
  int left = 0;
  for (int y = kDrawnBox[1]; y <= kDrawnBox[3]; ++y)
    for (int x = kDrawnBox[0]; x <= kDrawnBox[2]; ++x) left += shown[y * w + x] != background;
  return left;
}

int pointAt(int cx, int cy) {
  double x = 0, y = 0;
  frametest::clientToModel(cx, cy, x, y);
  return yv::test::makePoint(x, y);
}

bool lineLive(int n) {
  int p1 = 0, p2 = 0;
  Get_Line_Points(n, p1, p2);
  return p1 != 0;
}

void zoomFactor() {
  report("lineKept", lineLive(g_line) ? "yes" : "no");
  yv::test::answerInDialog("2.5");
  yv::test::postMenuCommand(kZoomFactor);
  yv::test::runWhenIdle([] {
    double written = 0;
    Get_Misc_Real("InlineZoomFactor", written, 0);
    report("zoomFactor", std::to_string(Misc_Options.InlineZoomFactor));
    report("zoomFactorWritten", std::to_string(written));
    report("answersLeft", std::to_string(yv::test::dialogStepsLeft()));
    yv::test::answerDialogBox(yv::app_dialogs::kLeaveId);
    yv::test::postMenuCommand(kExitCommand);
  });
}

void script() {
  yv::test::runWhenIdle([] {
    g_line = yv::test::makeLine(pointAt(40, 60), pointAt(220, 160));
    yv::test::makeCircle(pointAt(150, 100), pointAt(190, 100));
    Redraw_Picture();
    report("drawnBefore", pixelsLeftInTheBox() > 0 ? "yes" : "no");
    yv::test::postMenuCommand(kClearPage);
    yv::test::runWhenIdle([] {
      report("pixelsLeft", std::to_string(pixelsLeftInTheBox()));
      report("cleared", yv::test::drawingWindowDifference(reference("clear_page.png")));
      // A repaint of the window (uncovered, say) keeps the page clear.
      invalidate_drawing();
      yv::test::runWhenIdle([] {
        report("pixelsLeftAfterRepaint", std::to_string(pixelsLeftInTheBox()));
        Redraw_Picture();
        report("drawnAgain", pixelsLeftInTheBox() > 0 ? "yes" : "no");
        zoomFactor();
      });
    });
  });
}

class ViewSettingsRun : public frametest::ProgramRunBase {};

TEST_F(ViewSettingsRun, ClearPageKeepsTheDrawingAndTheZoomFactorIsTakenAndWritten) {
  EXPECT_EXIT(run({"yorvane"}, script), ExitedWithCode(0), "");
  const auto r = reported();
  ASSERT_TRUE(r.count("answersLeft")) << "the run did not reach the zoom factor";
  EXPECT_EQ(r.at("drawnBefore"), "yes");
  EXPECT_EQ(r.at("lineKept"), "yes");
  EXPECT_EQ(r.at("pixelsLeft"), "0") << "the cleared page shows the drawing again";
  EXPECT_EQ(r.at("pixelsLeftAfterRepaint"), "0") << "a repaint brings the drawing back";
  EXPECT_EQ(r.at("drawnAgain"), "yes");
  EXPECT_EQ(r.at("cleared"), "") << "the drawing window differs from clear_page.png";
  EXPECT_EQ(r.at("zoomFactor"), "2.500000");
  EXPECT_EQ(r.at("zoomFactorWritten"), "2.500000");
  EXPECT_EQ(r.at("answersLeft"), "0");
}

}  // namespace

// The display and settings menus in the running program, headless: View >
// Clear Page runs and keeps the drawing, and Set > Set
// Parameters > Define Zoom Factor takes the typed factor and writes it to the
// INI file. The run ends the process, so it runs in a death test; what it saw
// goes to a report file.
#include <gtest/gtest.h>

#include <string>

#include "console/user_answers.h"
#include "database/entities.h"
#include "database/tests/entity_makers.h"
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

void script() {
  yv::test::runWhenIdle([] {
    g_line = yv::test::makeLine(pointAt(40, 60), pointAt(220, 160));
    yv::test::makeCircle(pointAt(150, 100), pointAt(190, 100));
    yv::test::postMenuCommand(kClearPage);
    yv::test::runWhenIdle([] {
      report("lineKept", lineLive(g_line) ? "yes" : "no");
      yv::typeLine("2.5");
      yv::test::postMenuCommand(kZoomFactor);
      yv::test::runWhenIdle([] {
        double written = 0;
        Get_Misc_Real("InlineZoomFactor", written, 0);
        report("zoomFactor", std::to_string(Misc_Options.InlineZoomFactor));
        report("zoomFactorWritten", std::to_string(written));
        report("answersLeft", std::to_string(yv::userAnswersLeft()));
        yv::test::answerDialogBox(yv::app_dialogs::kLeaveId);
        yv::test::postMenuCommand(kExitCommand);
      });
    });
  });
}

class ViewSettingsRun : public frametest::ProgramRunBase {};

TEST_F(ViewSettingsRun, ClearPageKeepsTheDrawingAndTheZoomFactorIsTakenAndWritten) {
  EXPECT_EXIT(run({"yorvane"}, script), ExitedWithCode(0), "");
  const auto r = reported();
  ASSERT_TRUE(r.count("answersLeft")) << "the run did not reach the zoom factor";
  EXPECT_EQ(r.at("lineKept"), "yes");
  EXPECT_EQ(r.at("zoomFactor"), "2.500000");
  EXPECT_EQ(r.at("zoomFactorWritten"), "2.500000");
  EXPECT_EQ(r.at("answersLeft"), "0");
}

}  // namespace

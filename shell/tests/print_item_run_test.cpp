// File > Multi Page Print/Plotter Setup > Plot on an empty drawing in the
// running program, headless: nothing to choose, so no print method list is
// shown (an unanswered dialog would end the run) and the drawing goes to
// the print with the stored settings at once. The run ends the process, so
// it runs in a death test; what it saw goes to a report file.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "base/pending_calls.h"
#include "console/drawing_counts.h"
#include "display/print_plot_item.h"
#include "gui/application_dialogs.h"
#include "gui/dialog_script.h"
#include "gui/drawing_test_input.h"
#include "gui/idle_test_step.h"
#include "gui/message_boxes.h"
#include "shell/tests/program_run.h"

namespace {

using frametest::report;
using ::testing::ExitedWithCode;

constexpr int kPlot = 182, kExitCommand = 185;

bool logged(const std::string& call) {
  const std::vector<std::string>& log = yv::pendingCallLog();
  return std::find(log.begin(), log.end(), call) != log.end();
}

void script() {
  yv::test::runWhenIdle([] {
    report("empty", Is_Drawing_Empty());
    yv::clearPendingCallLog();
    yv::test::postMenuCommand(kPlot);
    yv::test::runWhenIdle([] {
      report("direct", logged("Show_Print_Settings(1)") ? 1 : 0);
      report("plotted", Plot_Code_State.dialect);
      report("answersLeft", yv::test::dialogStepsLeft());
      yv::test::answerDialogBox(yv::app_dialogs::kLeaveId);
      yv::test::postMenuCommand(kExitCommand);
    });
  });
}

class PrintItemRun : public frametest::ProgramRunBase {};

TEST_F(PrintItemRun, PlotOnAnEmptyDrawingPrintsWithTheStoredSettingsWithoutTheDialogs) {
  EXPECT_EXIT(run({"yorvane"}, script), ExitedWithCode(0), "");
  const auto r = reported();
  ASSERT_TRUE(r.count("direct")) << "the run did not reach the plot";
  EXPECT_EQ(r.at("empty"), "1");
  EXPECT_EQ(r.at("direct"), "1");
  EXPECT_EQ(r.at("plotted"), "0");
  EXPECT_EQ(r.at("answersLeft"), "0");
}

}  // namespace

// The macro recorder started and stopped from the menu bar in the running
// program, headless: Options > Macro Command Sequences > Start turns the
// recorder on (the macro-file and recorder-open words), Stop turns it off,
// and the recording is left in the work folder. The run ends the process,
// so it runs in a death test; what it saw goes to a report file.
#include <gtest/gtest.h>

#include <string>

#include "console/macro_state.h"
#include "gui/application_dialogs.h"
#include "gui/frame_test_input.h"
#include "gui/idle_test_step.h"
#include "gui/menu_test_input.h"
#include "shell/tests/program_run.h"

namespace {

using frametest::report;
using ::testing::ExitedWithCode;

constexpr int kStartRecorder = 561, kStopRecorder = 562, kExitCommand = 185;

void reportRecorderWords(const std::string& when) {
  report(when + "MacroFile", yv::macroWord(yv::kMacroFileFlag));
  report(when + "RecorderOpen", yv::macroWord(yv::kMacroRecorderOpen));
}

void startAndStop() {
  reportRecorderWords("before");
  report("startChosen", yv::test::chooseMainMenuItem(kStartRecorder) ? 1 : 0);
  yv::test::runWhenIdle([] {
    reportRecorderWords("started");
    report("stopChosen", yv::test::chooseMainMenuItem(kStopRecorder) ? 1 : 0);
    yv::test::runWhenIdle([] {
      reportRecorderWords("stopped");
      yv::test::answerDialogBox(yv::app_dialogs::kLeaveId);
      yv::test::postMenuCommand(kExitCommand);
    });
  });
}

class MacroRecorderRun : public frametest::ProgramRunBase {};

TEST_F(MacroRecorderRun, StartAndStopFromTheMenuBarTurnTheRecorderOnAndOff) {
  EXPECT_EXIT(run({"yorvane"}, [] { yv::test::runWhenIdle(startAndStop); }), ExitedWithCode(0), "");
  const auto r = reported();
  ASSERT_TRUE(r.count("stoppedMacroFile")) << "the run did not reach the stop";
  EXPECT_EQ(r.at("beforeMacroFile"), "0");
  EXPECT_EQ(r.at("beforeRecorderOpen"), "0");
  EXPECT_EQ(r.at("startChosen"), "1");
  EXPECT_EQ(r.at("startedMacroFile"), "1");
  EXPECT_EQ(r.at("startedRecorderOpen"), "1");
  EXPECT_EQ(r.at("stopChosen"), "1");
  EXPECT_EQ(r.at("stoppedMacroFile"), "0");
  EXPECT_EQ(r.at("stoppedRecorderOpen"), "0");
}

}  // namespace

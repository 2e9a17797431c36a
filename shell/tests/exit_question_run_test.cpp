// The exit question in the running program, headless: File > Exit and the
// window's close box ask first only while the drawing has unsaved changes,
// and the question says so; with nothing drawn, or with the only line drawn
// taken back by Edit > Undo, the program ends unasked. A question nobody
// expected ends the run with exit code 86 (the unanswered dialog). The runs
// end the process, so they run in death tests; what they saw goes to a
// report file.
#include <gtest/gtest.h>

#include <string>

#include "console/drawing_counts.h"
#include "database/entity_class.h"
#include "database/records.h"
#include "graphics/input_state.h"
#include "gui/application_dialogs.h"
#include "gui/drawing_test_input.h"
#include "gui/frame_test_input.h"
#include "gui/idle_test_step.h"
#include "gui/message_boxes.h"
#include "shell/tests/program_run.h"
#include "shell/tests/run_when.h"

namespace {

using frametest::report;
using ::testing::ExitedWithCode;

constexpr int kLineAdd = 283, kEditUndo = 186, kExitCommand = 185;
constexpr int kRightButton = 2;

bool always() { return true; }
bool pointerWaits() { return Input_State.waitingForLocator != 0; }
bool programIdle() { return Input_State.waitingForLocator == 0; }
int liveLines() { return Drawing_Counts.inUse(yv::kLineClass); }
bool oneLineAndIdle() { return liveLines() == 1 && programIdle(); }

// Line > Add: two clicks, the right button ends the chain and the command.
void chooseLineAdd() { yv::test::postMenuCommand(kLineAdd); }
void clickALine() {
  yv::test::clickInDrawingWindow(60, 60);
  yv::test::clickInDrawingWindow(220, 120);
  yv::test::clickInDrawingWindow(300, 200, kRightButton);
  yv::test::clickInDrawingWindow(300, 200, kRightButton);
}

// What the question said, once it was answered.
void reportQuestion() {
  std::string said;
  for (const std::string& line : yv::test::lastDialogBox().lines) said += line + "/";
  report("said", said);
}

// How the user asks to leave.
enum class Leaving { exitCommand, closeBox };
Leaving g_leaving = Leaving::exitCommand;
void askToLeave() {
  if (g_leaving == Leaving::exitCommand)
    yv::test::postMenuCommand(kExitCommand);
  else
    yv::test::postMainWindowClose();
}

// The line added, then the request to leave, the question answered: leave.
void leaveWithALine() {
  static constexpr frametest::Stage kStages[] = {
      {always, chooseLineAdd},
      {pointerWaits, clickALine},
      {oneLineAndIdle,
       [] {
         yv::test::answerDialogBoxThen(yv::app_dialogs::kLeaveId, reportQuestion);
         askToLeave();
       }},
  };
  yv::test::runWhenIdle([] { frametest::runStages(kStages); });
}

// Nothing answers a question: the program must end unasked.
void leaveWithNothingDrawn() { yv::test::runWhenIdle(askToLeave); }

void leaveWithTheLineUndone() {
  static constexpr frametest::Stage kStages[] = {
      {always, chooseLineAdd},
      {pointerWaits, clickALine},
      {oneLineAndIdle, [] { yv::test::postMenuCommand(kEditUndo); }},
      {[] { return liveLines() == 0 && programIdle(); },
       [] {
         report("undone", 1);
         askToLeave();
       }},
  };
  yv::test::runWhenIdle([] { frametest::runStages(kStages); });
}

class ExitQuestionRun : public frametest::ProgramRunBase,
                        public ::testing::WithParamInterface<Leaving> {
 protected:
  void SetUp() override {
    ProgramRunBase::SetUp();
    g_leaving = GetParam();
  }
};

TEST_P(ExitQuestionRun, UnsavedChangesAreNamedByTheQuestion) {
  EXPECT_EXIT(run({"yorvane"}, leaveWithALine), ExitedWithCode(0), "");
  const auto r = reported();
  ASSERT_TRUE(r.count("said")) << "no question was asked";
  EXPECT_EQ(r.at("said"), "Leave the program?/The drawing has unsaved changes./");
}

TEST_P(ExitQuestionRun, NothingDrawnEndsUnasked) {
  EXPECT_EXIT(run({"yorvane"}, leaveWithNothingDrawn), ExitedWithCode(0), "");
}

TEST_P(ExitQuestionRun, ALineTakenBackByUndoLeavesNothingToAskAbout) {
  EXPECT_EXIT(run({"yorvane"}, leaveWithTheLineUndone), ExitedWithCode(0), "");
  EXPECT_EQ(reported().count("undone"), 1u) << "the run did not reach the undo";
}

INSTANTIATE_TEST_SUITE_P(ByExitAndByTheCloseBox, ExitQuestionRun,
                         ::testing::Values(Leaving::exitCommand, Leaving::closeBox),
                         [](const ::testing::TestParamInfo<Leaving>& info) {
                           return info.param == Leaving::exitCommand ? "FileExit" : "CloseBox";
                         });

}  // namespace

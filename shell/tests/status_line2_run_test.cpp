// Status line 2 in the running program, headless: between commands its
// message field says "Ready", or names the current drawing once there is
// one; while Line > Add runs it shows the prompt the command wrote last, and
// once the command is ended it says again what it said before. The run ends the process, so it
// runs in a death test; what it saw goes to a report file.
#include <gtest/gtest.h>

#include <string>

#include "base/directories.h"
#include "base/fixed_text.h"
#include "base/text_window.h"
#include "console/prompt_line.h"
#include "files/drawing_names.h"
#include "gui/application_dialogs.h"
#include "gui/drawing_test_input.h"
#include "gui/frame_test_input.h"
#include "gui/idle_test_step.h"
#include "gui/message_boxes.h"
#include "gui/status_panes.h"
#include "shell/tests/program_run.h"

namespace {

using frametest::report;
using ::testing::ExitedWithCode;

constexpr int kLineAdd = 283, kExitCommand = 185;
constexpr int kMessageField = 10, kRightButton = 2;

// The message field of the information pane, and the last line of the text
// window without its prompt mark.
void reportStatus(const std::string& when) {
  report(when, yv::statusFieldText(kInformationPane, kMessageField));
  std::string last = yv::textWindowLines().empty() ? "" : yv::textWindowLines().back();
  if (last.rfind("*** ", 0) == 0) last.erase(0, 4);
  report(when + "Line", std::string(yv::trimmedRight(last)));
}

// Line > Add started, its prompt seen, ended with the right button; then
// `next`.
void lineAddThen(const std::string& when, void (*next)()) {
  static std::string s_when;
  static void (*s_next)() = nullptr;
  s_when = when;
  s_next = next;
  yv::test::postMenuCommand(kLineAdd);
  yv::test::runWhenIdle([] {
    reportStatus(s_when + "During");
    yv::test::clickInDrawingWindow(300, 200, kRightButton);  // ends the command
    yv::test::runWhenIdle([] {
      reportStatus(s_when + "After");
      s_next();
    });
  });
}

void lineAddPrompts() {
  yv::test::runWhenIdle([] {
    reportStatus("new");
    lineAddThen("new", [] {
      Current_Drawing_Names.fileName.set(yv::workDir() + "PLANS.DTA");
      Current_Drawing_Names.nameInStore.set("GROUND");
      Update_Status_Line();
      reportStatus("named");
      lineAddThen("named", [] {
        yv::test::answerDialogBox(yv::app_dialogs::kLeaveId);
        yv::test::postMenuCommand(kExitCommand);
      });
    });
  });
}

class StatusLine2Run : public frametest::ProgramRunBase {};

TEST_F(StatusLine2Run, TheMessageFieldShowsTheCommandsPromptsAndReadyBetweenCommands) {
  EXPECT_EXIT(run({"yorvane"}, lineAddPrompts), ExitedWithCode(0), "");
  const auto r = reported();
  ASSERT_TRUE(r.count("namedAfter")) << "the run did not come back from the second command";
  EXPECT_EQ(r.at("new"), "Ready");
  EXPECT_EQ(r.at("named"), "*PLANS|GROUND");
  for (const std::string when : {"new", "named"}) {
    const std::string during = r.at(when + "During");
    EXPECT_NE(during, r.at(when)) << when;
    EXPECT_FALSE(during.empty()) << when;
    EXPECT_EQ(during, r.at(when + "DuringLine")) << when << ": the prompt the command wrote last";
    EXPECT_EQ(r.at(when + "After"), r.at(when)) << when;
  }
}

}  // namespace

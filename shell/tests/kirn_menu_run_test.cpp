// A menu bar built by a KIRN program in the running program, headless: the
// program's entries put a bar with one item on the main window, the item is
// chosen from the bar, and the procedure registered for it is asked to run
// with its argument. The run ends the process, so it runs in a death test.
#include <gtest/gtest.h>

#include "gui/application_dialogs.h"
#include "gui/drawing_test_input.h"
#include "gui/frame_test_input.h"
#include "gui/idle_test_step.h"
#include "gui/kirn_procedures.h"
#include "gui/message_boxes.h"
#include "gui/run_time_menus.h"
#include "gui/menu_test_input.h"
#include "shell/engine_start.h"
#include "shell/tests/program_run.h"

namespace {

using frametest::report;
using ::testing::ExitedWithCode;

constexpr int kExitCommand = 185;
constexpr int kUserId = 12;
constexpr int kProcedure = 31;
constexpr int kArgument = 77;

void reportRun(int procedure, int argument) {
  report("procedure", procedure);
  report("argument", argument);
  report("greyed", guiKirnMenuGreyed());
}

void buildAndChoose() {
  guiSetKirnProcRunner(reportRun);
  unsigned bar = 0, popup = 0;
  kirnCreateMenu(bar);
  kirnCreatePopupMenu(popup);
  int n = 5, userId = kUserId, procedure = kProcedure, argument = kArgument;
  kirnAppendPopup(bar, popup, "Tools", n);
  kirnAppendMainItem(popup, userId, "Count", n, procedure, argument);
  kirnSetMainMenu(bar);
  report("shown", guiKirnMenuExists());
  report("chosen", yv::test::chooseMainMenuItem(Kirn_Menus.items[0].commandId));
}

void leave() {
  unsigned none = 0;
  kirnSetMainMenu(none);
  yv::test::answerDialogBox(yv::app_dialogs::kLeaveId);
  yv::test::postMenuCommand(kExitCommand);
}

class KirnMenuRun : public frametest::ProgramRunBase {};

TEST_F(KirnMenuRun, AnItemOfAProgramsMenuBarAsksForItsProcedure) {
  EXPECT_EXIT(run({"yorvane"},
                  [] {
                    yv::test::runWhenIdle([] {
                      buildAndChoose();
                      yv::test::runWhenIdle([] { leave(); });
                    });
                  }),
              ExitedWithCode(0), "");
  const auto r = reported();
  ASSERT_TRUE(r.count("chosen")) << "the run did not reach the menu";
  EXPECT_EQ(r.at("shown"), "1");
  EXPECT_EQ(r.at("chosen"), "1");
  ASSERT_TRUE(r.count("procedure")) << "the procedure was not asked to run";
  EXPECT_EQ(r.at("procedure"), "31");
  EXPECT_EQ(r.at("argument"), "77");
  EXPECT_EQ(r.at("greyed"), "1") << "the bar is greyed while the procedure runs";
}

}  // namespace

// Set > Display Options > Display Options... in the running program,
// headless: the text window unchecked and the two-viewport layout chosen,
// then OK: the text window goes and the drawing area shows two viewports.
// The run ends the process, so it runs in a death test; what it saw goes to
// a report file.
#include <gtest/gtest.h>

#include "database/point_operations.h"
#include "display/viewport_layout.h"
#include "graphics/device_records.h"
#include "gui/application_dialogs.h"
#include "gui/dialog_script.h"
#include "gui/dlg_table.h"
#include "gui/drawing_test_input.h"
#include "gui/frame_test_input.h"
#include "gui/idle_test_step.h"
#include "gui/main_layout.h"
#include "gui/screen_layout_dialog.h"
#include "shell/tests/program_run.h"

namespace {

using frametest::report;
using ::testing::ExitedWithCode;
namespace S = yv::screen_layout;

constexpr int kExitCommand = 185, kDisplayOptionsCommand = 604;

void reportDisplay(const std::string& when) {
  report(when + "Viewports", Viewport_Layout.count);
  report(when + "Layout", Viewport_Table.layoutMode);
  report(when + "TextWindow", guiTextWindowShown() ? 1 : 0);
}

class DisplayOptionsRun : public frametest::ProgramRunBase {};

TEST_F(DisplayOptionsRun, TheChosenLayoutAndBarsAreShownAfterOk) {
  EXPECT_EXIT(run({"yorvane"},
                  [] {
                    yv::test::runWhenIdle([] {
                      int line = 0, status = 0;
                      Add_Line_By_Coordinates(0, 0, 0, 100, 100, 0, line, status);
                      reportDisplay("before");
                      yv::test::clickInDialog(S::kTextWindowBox);
                      yv::test::clickInDialog(S::kFirstLayoutButton + 1);
                      yv::test::clickInDialog(kDlgOkId);
                      yv::test::postMenuCommand(kDisplayOptionsCommand);
                      yv::test::runWhenIdle([] {
                        reportDisplay("after");
                        yv::test::answerDialogBox(yv::app_dialogs::kLeaveId);
                        yv::test::postMenuCommand(kExitCommand);
                      });
                    });
                  }),
              ExitedWithCode(0), "");
  const auto r = reported();
  ASSERT_TRUE(r.count("afterViewports")) << "the run did not reach the end of the command";
  EXPECT_EQ(r.at("beforeViewports"), "1");
  EXPECT_EQ(r.at("beforeTextWindow"), "1");
  EXPECT_EQ(r.at("afterViewports"), "2");
  EXPECT_EQ(r.at("afterLayout"), "2");
  EXPECT_EQ(r.at("afterTextWindow"), "0");
}

}  // namespace

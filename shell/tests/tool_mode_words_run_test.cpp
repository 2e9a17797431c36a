// The two tool-mode words in the running program, headless: the "SNAP"
// button of status line 1's toolbox switches the grid on through the tools
// toggle; Set > Display Options > Display Options... shows it as "Grid on"
// beside the status mode "Off"; "Grid with offset" clicked and OK sets grid
// mode 2, which the dialog shows when it opens again; SNAP then takes the
// offset grid away. The run ends the process, so it runs in a death test;
// what it saw goes to a report file.
#include <gtest/gtest.h>

#include <string>

#include "graphics/grid_state.h"
#include "gui/application_dialogs.h"
#include "gui/dialog_script.h"
#include "gui/dlg_table.h"
#include "gui/drawing_test_input.h"
#include "gui/frame_test_input.h"
#include "gui/idle_test_step.h"
#include "gui/screen_layout_dialog.h"
#include "shell/tests/program_run.h"
#include "shell/toolbox_model.h"

namespace {

using frametest::report;
using ::testing::ExitedWithCode;
namespace L = yv::screen_layout;

constexpr int kExitCommand = 185, kDisplayOptionsCommand = 604;
constexpr int kGridWithOffsetButton = 3;

const ToolboxButton* snapButton() {
  for (const Toolbox& t : Toolbox_Model.toolboxes)
    if (t.title && *t.title == "Menu Toolbar")
      for (const ToolboxButton& b : t.buttons)
        if (b.command == kSnapCommand) return &b;
  return nullptr;
}

// Each click a few pixels from the one before, so that two make no double
// click; then the pointer goes back to the drawing.
void clickSnap() {
  static int click = 0;
  const ToolboxButton* b = snapButton();
  const int offset = (click++ % 3 - 1) * 5;
  yv::test::clickInWindow(b->window, b->width / 2 + offset, b->height / 2);
  yv::test::moveInDrawingWindow(600, 400);
}

// The id of the checked radio button of a group, as the dialog shows it.
std::string checkedRadio(int row, int group) {
  std::string ids;
  if (const Dlg_Row* r = yv::dialogRow(row))
    for (const Dlg_Radio_Button& b : r->radioButtons)
      if (b.group == group && b.checked != 0) ids += std::to_string(b.id);
  return ids;
}

const Dlg_Radio_Button* radio(int row, int group, int id) {
  if (const Dlg_Row* r = yv::dialogRow(row))
    for (const Dlg_Radio_Button& b : r->radioButtons)
      if (b.group == group && b.id == id) return &b;
  return nullptr;
}

void lookAtWords(const std::string& when) {
  yv::test::lookAtDialog([when](int row) {
    report(when + "Switch", checkedRadio(row, L::kSwitchGroup));
    report(when + "Grid", checkedRadio(row, L::kModeGroup));
  });
}

void wordsRun() {
  yv::test::runWhenIdle([] {
    report("button", snapButton() != nullptr ? 1 : 0);
    clickSnap();
    yv::test::runWhenIdle([] {
      report("modeAfterSnap", Grid_State.mode);
      lookAtWords("first");
      // A click on "Grid with offset", as the user's pointer gives it.
      yv::test::lookAtDialog([](int row) {
        if (const Dlg_Radio_Button* b = radio(row, L::kModeGroup, kGridWithOffsetButton))
          yv::test::clickInWindow(b->window, b->width / 2, b->height / 2);
      });
      yv::test::clickInDialog(kDlgOkId);
      yv::test::postMenuCommand(kDisplayOptionsCommand);
      yv::test::runWhenIdle([] {
        report("modeAfterOk", Grid_State.mode);
        lookAtWords("again");
        yv::test::clickInDialog(kDlgCancelId);
        yv::test::postMenuCommand(kDisplayOptionsCommand);
        yv::test::runWhenIdle([] {
          clickSnap();
          yv::test::runWhenIdle([] {
            report("modeAfterSecondSnap", Grid_State.mode);
            yv::test::answerDialogBox(yv::app_dialogs::kLeaveId);
            yv::test::postMenuCommand(kExitCommand);
          });
        });
      });
    });
  });
}

class ToolModeWordsRun : public frametest::ProgramRunBase {};

TEST_F(ToolModeWordsRun, TheDialogShowsTheWordsTheSnapButtonAndItsChoicesSet) {
  EXPECT_EXIT(run({"yorvane"}, wordsRun), ExitedWithCode(0), "");
  const auto r = reported();
  ASSERT_TRUE(r.count("modeAfterSecondSnap")) << "the run did not reach its end";
  EXPECT_EQ(r.at("button"), "1");
  EXPECT_EQ(r.at("modeAfterSnap"), "1");
  EXPECT_EQ(r.at("firstSwitch"), "2") << "the status mode shows Off";
  EXPECT_EQ(r.at("firstGrid"), "1") << "the grid shows on";
  EXPECT_EQ(r.at("modeAfterOk"), "2");
  EXPECT_EQ(r.at("againGrid"), "3") << "the grid shows on with its offset";
  EXPECT_EQ(r.at("modeAfterSecondSnap"), "-1") << "the offset grid goes off too";
}

}  // namespace

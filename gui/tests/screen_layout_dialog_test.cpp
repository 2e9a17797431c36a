// The screen layout dialog answered through the dialog script: what OK
// applies and Cancel leaves, the bars kept by the other display modes, the
// layout chosen again, the radio choices, the grid switched, and the
// answers recorded and replayed.
#include "gui/screen_layout_dialog.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "base/directories.h"
#include "base/fixed_text.h"
#include "base/settings.h"
#include "console/dialog_answer_records.h"
#include "console/macro_state.h"
#include "attributes/status_mode_word.h"
#include "console/messages.h"
#include "display/view_commands.h"
#include "display/viewport_layout.h"
#include "graphics/grid_state.h"
#include "graphics/toolbox_hiding.h"
#include "graphics/viewports.h"
#include "gui/dialog_script.h"
#include "gui/dlg_table.h"
#include "gui/tests/dialog_picture.h"
#include "gui/event_reader.h"
#include "gui/main_layout.h"
#include "gui/screen_layout_services.h"
#include "gui/tools_toggle.h"
#include "gui/tests/dialog_fixture.h"
#include "shell/toolbox_visibility.h"
#include "shell/workstation.h"

namespace {

namespace fs = std::filesystem;
namespace L = yv::screen_layout;
using yv::test::clickInDialog;

// A radio of a group chosen, as the dialog hears of it.
void chooseRadio(int group, int id) {
  yv::test::lookAtDialog([group, id](int row) { yv::pushRowEvent(row, group, id, 0, false); });
}

struct Bars {
  bool line1, box, text, side, line2;
  bool operator==(const Bars&) const = default;
};
Bars barsShown() {
  return {guiMenuToolbarShown(), guiStatusBoxShown(), guiTextWindowShown(), guiSideToolbarShown(),
          guiStatusLine2Shown()};
}

class ScreenLayoutDialog : public guitest::Dialogs {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "screenlayoutXXXXXX").string();
    dir = ::mkdtemp(pattern.data());
    ini = dir + "/YORVANE.INI";
    setMainIniFile(ini.c_str());
    Ini_Write_Blocked = 0;
    std::ofstream(ini, std::ios::binary) << "[display options]\nstatusbox=off\n";
    Main_Layout = Gui_Layout();
    tbAllowToolboxes(1);
    guitest::Dialogs::SetUp();
    ASSERT_TRUE(yv::setPromptFile(std::string(YV_INSTALL_DIR) + "/INIFILES/YVDATA.970"));
    gxLoadMainMenu();
    ASSERT_TRUE(guiLoadDisplayOptions());
    yv::resetMacroState();
    yv::viewCommandLog().clear();
    Viewport_Layout.count = 1;
    Workstation.smallCursor = 0;
    before = barsShown();
  }
  void TearDown() override {
    EXPECT_EQ(yv::test::dialogStepsLeft(), 0) << "the dialog ended before all its steps";
    yv::test::clearDialogScript();
    guiDestroyDrawingWindow();
    for (auto destroy : {guiDestroyMenuToolbar, guiDestroyStatusLine2, guiDestroyTextWindow,
                         guiDestroySideToolbar, guiDestroyStatusBox})
      destroy();
    Main_Layout = Gui_Layout();
    yv::resetMacroState();
    yv::viewCommandLog().clear();
    Workstation.smallCursor = 0;
    yv::resetMessageCatalogue();
    guitest::Dialogs::TearDown();
    setMainIniFile("");
    std::error_code ec;
    fs::remove_all(dir, ec);
  }
  std::string dir, ini;
  Bars before{};
};

TEST_F(ScreenLayoutDialog, OkAppliesTheBarsAndCancelNothing) {
  ASSERT_EQ(before, (Bars{true, false, true, true, true}));
  clickInDialog(L::kTextWindowBox);
  clickInDialog(L::kStatusBoxBox);
  chooseRadio(L::kCursorGroup, 2);
  clickInDialog(L::kFirstLayoutButton + 1);
  clickInDialog(kDlgCancelId);
  dlgScreenLayout();
  EXPECT_EQ(barsShown(), before);
  EXPECT_EQ(Workstation.smallCursor, 0);
  EXPECT_TRUE(yv::viewCommandLog().empty());
  EXPECT_EQ(toolbox_hiding_active(), 0) << "the toolboxes come back however the dialog ends";

  clickInDialog(L::kTextWindowBox);
  clickInDialog(L::kStatusBoxBox);
  chooseRadio(L::kCursorGroup, 2);
  clickInDialog(L::kFirstLayoutButton + 1);
  clickInDialog(kDlgOkId);
  dlgScreenLayout();
  EXPECT_EQ(barsShown(), (Bars{true, true, false, true, true}));
  EXPECT_EQ(Workstation.smallCursor, 1);
  EXPECT_EQ(yv::viewCommandLog(), (std::vector<std::string>{"layout 2"}));
  EXPECT_EQ(toolbox_hiding_active(), 0);
}

TEST_F(ScreenLayoutDialog, TheCurrentLayoutChosenAgainResetsNothing) {
  clickInDialog(L::kFirstLayoutButton);  // layout 1: the single view now shown
  clickInDialog(kDlgOkId);
  dlgScreenLayout();
  EXPECT_TRUE(yv::viewCommandLog().empty());
}

// The layout shown is the display's, which tells apart layouts of the same
// viewport count.
TEST_F(ScreenLayoutDialog, TheLayoutShownIsTheDisplaysLayout) {
  const struct {
    int current, chosen;
    std::vector<std::string> log;
  } cases[] = {
      {3, 3, {}},
      {3, 2, {"layout 2"}},
      {6, 6, {}},
      {6, 1, {"layout 1"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.current) + " to " + std::to_string(c.chosen));
    yv::viewCommandLog().clear();
    set_viewport_layout(c.current);
    EXPECT_EQ(current_viewport_layout(), c.current);
    clickInDialog(L::kFirstLayoutButton + c.chosen - 1);
    clickInDialog(kDlgOkId);
    dlgScreenLayout();
    EXPECT_EQ(yv::viewCommandLog(), c.log);
  }
}

TEST_F(ScreenLayoutDialog, TheCheckBoxesCountOnlyInTheNormalDisplay) {
  for (int mode : {kLayoutSimple, kLayoutPresent, kLayoutMinimum, kLayoutFullScreen}) {
    SCOPED_TRACE(mode);
    Main_Layout.Toolbar_Mode = mode;
    clickInDialog(L::kTextWindowBox);
    clickInDialog(L::kStatusLine1Box);
    clickInDialog(kDlgOkId);
    dlgScreenLayout();
    EXPECT_EQ(barsShown(), before);
  }
  Main_Layout.Toolbar_Mode = kLayoutNormal;
  clickInDialog(L::kStatusLine1Box);
  clickInDialog(kDlgOkId);
  dlgScreenLayout();
  EXPECT_FALSE(guiMenuToolbarShown());
}

TEST_F(ScreenLayoutDialog, TheAnswersAreRecordedInTheirOrder) {
  yv::startRecording();
  clickInDialog(L::kToolBoxBox);  // shown, never read
  clickInDialog(L::kStatusLine2Box);
  chooseRadio(L::kCursorGroup, 1);
  chooseRadio(L::kSwitchGroup, 1);
  chooseRadio(L::kModeGroup, 3);
  clickInDialog(L::kFirstLayoutButton + 6);
  clickInDialog(kDlgOkId);
  dlgScreenLayout();
  std::vector<std::string> expected{std::string(yv::trimmedRight(yv::messageText(2604)))};
  for (int v : {1, 1, 0, 1, 0, 1, 0, 1, 0, 1, 0, 0, 0, 7, 2}) expected.push_back(std::to_string(v));
  EXPECT_EQ(yv::recordedLines(), expected);
  EXPECT_FALSE(guiStatusLine2Shown());
  EXPECT_EQ(yv::viewCommandLog(), (std::vector<std::string>{"layout 7"}));
}

// The third radio group is the grid's: each choice switches it through the
// tools commands, on, on with a typed offset for every snapped point, off.
TEST_F(ScreenLayoutDialog, TheGridGroupSwitchesTheGrid) {
  const struct { int button, mode; } cases[] = {{1, 1}, {3, 2}, {2, -1}};
  for (const auto& c : cases) {
    chooseRadio(L::kModeGroup, c.button);
    clickInDialog(kDlgOkId);
    dlgScreenLayout();
    EXPECT_EQ(Grid_State.mode, c.mode) << "button " << c.button;
  }
}

// The radio buttons checked in a group of the dialog as it shows it.
std::vector<int> checkedRadios(int row, int group) {
  std::vector<int> ids;
  if (const Dlg_Row* r = yv::dialogRow(row))
    for (const Dlg_Radio_Button& b : r->radioButtons)
      if (b.group == group && b.checked != 0) ids.push_back(b.id);
  return ids;
}

// The two tool-mode words as the dialog opens: the status mode (group 8,
// button 1 "On" for any word but 0) and the grid (group 9: 1 on, 3 with an
// offset, 2 off).
TEST_F(ScreenLayoutDialog, TheToolModeWordsShowAsTheirRadioChoices) {
  const struct {
    int statusWord, gridMode;
    int switchButton, modeButton;
  } cases[] = {{0, 0, 2, 2}, {1, 1, 1, 1}, {-1, 2, 1, 3}, {0, -1, 2, 2}};
  for (const auto& c : cases) {
    Status_Mode.word = c.statusWord;
    Grid_State.mode = c.gridMode;
    std::vector<int> switches, modes;
    yv::test::lookAtDialog([&](int row) {
      switches = checkedRadios(row, L::kSwitchGroup);
      modes = checkedRadios(row, L::kModeGroup);
    });
    clickInDialog(kDlgCancelId);
    dlgScreenLayout();
    EXPECT_EQ(switches, std::vector<int>{c.switchButton}) << c.statusWord;
    EXPECT_EQ(modes, std::vector<int>{c.modeButton}) << c.gridMode;
  }
}

// The tools toggle behind the "SNAP" button: a grid that is on goes off,
// with or without its offset (switching an offset grid "on" again would draw
// it once more in exclusive-or and take it away); one that is off comes on.
TEST_F(ScreenLayoutDialog, TheToolsToggleTakesTheGridOffWhenOnElseOn) {
  const struct { int before, after; } cases[] = {{0, 1}, {1, -1}, {2, -1}, {-1, 1}};
  for (const auto& c : cases) {
    Grid_State.mode = c.before;
    yvToolsToggle();
    EXPECT_EQ(Grid_State.mode, c.after) << c.before;
  }
}

TEST_F(ScreenLayoutDialog, TheViewControlButtonIsMarkedAsASubCommand) {
  yv::startRecording();
  clickInDialog(L::kViewControlButton);
  yv::test::chooseInDialog(0);  // the view control's choice of step closed: no step
  clickInDialog(kDlgCancelId);
  dlgScreenLayout();
  const std::vector<std::string>& lines = yv::recordedLines();
  ASSERT_EQ(lines.size(), 1u + 1u + 1u + kScreenLayoutAnswers);
  EXPECT_EQ(lines[0], std::string(yv::trimmedRight(yv::messageText(2600))));
  EXPECT_EQ(lines[2], std::string(yv::trimmedRight(yv::messageText(2604))));
  EXPECT_EQ(lines[3], "0") << "cancelled";
}

TEST_F(ScreenLayoutDialog, AReplayAppliesTheRecordWithoutADialog) {
  const std::string marker(yv::trimmedRight(yv::messageText(2604)));
  std::vector<std::string> lines{marker};
  // OK; the small cursor; status line 1 off, the text window off; layout 4.
  for (int v : {1, 0, 0, 0, 1, 0, 0, 0, 0, 1, 1, 0, 0, 4, -1}) lines.push_back(std::to_string(v));
  yv::startPlayback(lines);
  dlgScreenLayout();  // no step queued: no dialog may show
  EXPECT_EQ(barsShown(), (Bars{false, false, false, true, true}));
  EXPECT_EQ(Workstation.smallCursor, 1);
  EXPECT_EQ(yv::viewCommandLog(), (std::vector<std::string>{"layout 4"}));
}

TEST_F(ScreenLayoutDialog, ADamagedReplayAppliesNothing) {
  const std::string marker(yv::trimmedRight(yv::messageText(2604)));
  const std::vector<std::string> recordings[] = {
      {marker, "1", "0", "0", "0", "1"},  // cut short
      // the bars as they are, a layout outside the eight
      {marker, "1", "0", "0", "0", "0", "1", "0", "1", "0", "1", "1", "0", "0", "99", "-1"},
  };
  for (const auto& lines : recordings) {
    yv::resetMacroState();
    yv::startPlayback(lines);
    dlgScreenLayout();
    EXPECT_TRUE(yv::viewCommandLog().empty()) << "no layout outside the eight";
  }
  EXPECT_EQ(Workstation.smallCursor, 0);
  EXPECT_EQ(guiTextWindowShown(), before.text);
}

// The dialog drawn headless against its reference picture
// (data/screen_layout_dialog.png; YV_UPDATE_REFERENCES=1 writes it anew).
TEST_F(ScreenLayoutDialog, ItLooksAsTheReference) {
  std::string difference = "not shown";
  yv::test::lookAtDialog([&](int row) {
    difference = guitest::dialogPictureDifference(
        row, std::string(YV_TEST_DATA) + "/screen_layout_dialog.png");
  });
  clickInDialog(kDlgCancelId);
  dlgScreenLayout();
  EXPECT_EQ(difference, "");
}

}  // namespace

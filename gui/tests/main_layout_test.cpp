/*
 * Checks how the main window is divided among its bars, the text window, the status box and the
 * drawing window, and how display modes change that. Tests write a [display options] section to an
 * INI file of their own, load it and then compare window places, Main_Layout and the notices
 * shown. Main_Layout, the write block and the permission for toolboxes are global, so the fixture
 * resets them around each test. Display modes have codes from 1 to 5, and the same codes plus 10
 * switch without a notice.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "base/directories.h"
#include "base/settings.h"
#include "graphics/cursor_state.h"
#include "graphics/rubber_band.h"
#include "gui/dialog_hooks.h"
#include "gui/display_modes.h"
#include "gui/main_layout.h"
#include "gui/message_boxes.h"
#include "gui/modal_windows.h"
#include "gui/toolkit_startup.h"
#include "shell/toolbox_visibility.h"
#include "gui/toolbar.h"
#include "gui/tests/toolkit_fixture.h"
#include "platform/window/test.h"

namespace {
namespace fs = std::filesystem;

class MainLayout : public guitest::ToolkitUp {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "layouttestXXXXXX").string();
    dir = ::mkdtemp(pattern.data());
    ini = dir + "/YORVANE.INI";
    setMainIniFile(ini.c_str());
    Ini_Write_Blocked = 0;
    Main_Layout = Gui_Layout();
    tbAllowToolboxes(1);
    yv::noticesShown().clear();
    // The toolkit comes up last, after the INI file and the global layout have been set for this
    // test.
    guitest::ToolkitUp::SetUp();
  }
  void TearDown() override {
    // The windows are destroyed while the toolkit is still up, and Main_Layout, which holds their
    // indices, is reset only after that.
    guiDestroyDrawingWindow();
    for (auto destroy : {guiDestroyMenuToolbar, guiDestroyStatusLine2, guiDestroyTextWindow,
                         guiDestroySideToolbar, guiDestroyStatusBox})
      destroy();
    Main_Layout = Gui_Layout();
    tbAllowToolboxes(1);
    guitest::ToolkitUp::TearDown();
    setMainIniFile("");
    Ini_Write_Blocked = 0;
    std::error_code ec;
    fs::remove_all(dir, ec);
  }
  // Replaces the whole file. With empty text only the section header remains, so the defaults
  // apply to every option.
  void options(const std::string& lines) const {
    std::ofstream(ini, std::ios::binary) << "[display options]\n" << lines;
  }
  std::string content() const {
    // Binary reading keeps the line ends as they are, so the content can be compared byte for
    // byte.
    std::ifstream in(ini, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  struct Box {
    int x, y, w, h;
  };
  // Place in the main window's client area, and outer size.
  static Box box(int index) {
    Box b{};
    gxWindowPosition(index, b.x, b.y);
    // The position arrives in screen coordinates and is turned into the main window's client area,
    // where the layout is reckoned. The size needs no such step.
    const pl::Point at = pl::screenToClient(pl::Window{hwndMain}, pl::Point{b.x, b.y});
    b.x = at.x;
    b.y = at.y;
    gxWindowSize(index, b.w, b.h);
    return b;
  }
  static void client(int& w, int& h) { gxClientSize(kMainWindowIndex, w, h); }
  std::string dir, ini;
};

TEST_F(MainLayout, TheDrawingWindowTakesWhatTheShownBarsLeave) {
  options("");
  ASSERT_TRUE(guiLoadDisplayOptions());
  int W = 0, H = 0;
  client(W, H);
  const int h1 = guiStatusLine1Height(), h2 = guiStatusLine2Height(), ht = guiTextWindowHeight();
  // Each 1 is a shown bar that takes its share. For {0, 1, 0, 1} the drawing window starts at the
  // side toolbar's width and at height 0, and is H - h2 high.
  const struct {
    int s1, s2, text, side;
  } cases[] = {{1, 1, 1, 1}, {0, 1, 0, 1}, {0, 0, 0, 0}, {1, 0, 1, 0}, {0, 0, 1, 1}};
  for (const auto& c : cases) {
    guiSetBars(c.s1, c.s2, c.text, 0, c.side);
    const Box d = box(Main_Layout.drawingWindow);
    const int x = kSideToolbarWidth * c.side, y = h1 * c.s1;
    EXPECT_EQ(d.x, x);
    EXPECT_EQ(d.y, y);
    EXPECT_EQ(d.w, W - x);
    EXPECT_EQ(d.h, H - y - ht * c.text - h2 * c.s2) << c.s1 << c.s2 << c.text << c.side;
    if (c.side) {
      const Box s = box(Main_Layout.sideToolbar.index);
      EXPECT_EQ(s.y, y);
      EXPECT_EQ(s.w, kSideToolbarWidth);
      // The side toolbar stands beside the drawing window, with the same top and the same height.
      EXPECT_EQ(s.h, H - y - ht * c.text - h2 * c.s2);
    }
    // The second status line sits at the very bottom, below the text window.
    if (c.s2) { EXPECT_EQ(box(Main_Layout.statusLine2.index).y, H - h2); }
  }
}

TEST_F(MainLayout, DisplayOptionsChooseTheBarsAndTheToolbarMode) {
  // Values are compared with their letter case: "Simple" falls back to mode 0 and "OFF" leaves the
  // text window on. The first status line is created even when it is switched off and is merely
  // hidden, whereas a text window switched off is not created at all.
  const struct {
    const char* lines;
    int mode;
    bool line1Created, line1Shown, textCreated, sideShown;
  } cases[] = {{"", 0, true, true, true, true},
               {"toolbarmode=simple\n", 2, true, true, true, true},
               {"toolbarmode=Simple\n", 0, true, true, true, true},
               {"toolbarmode=present\nstatusline1=off\n", 3, true, false, true, true},
               {"toolbarmode=minimum\ntextwindow=off\ntoolbar=off\n", 4, true, true, false, false},
               {"textwindow=OFF\n", 0, true, true, true, true}};
  for (const auto& c : cases) {
    // Without this, the bars created by the case before would still be there and answer the
    // checks.
    for (auto destroy : {guiDestroyMenuToolbar, guiDestroyStatusLine2, guiDestroyTextWindow,
                         guiDestroySideToolbar})
      destroy();
    options(c.lines);
    guiLoadDisplayOptions();
    EXPECT_EQ(get_toolbar_mode(), c.mode) << c.lines;
    EXPECT_EQ(guiMenuToolbarCreated(), c.line1Created) << c.lines;
    EXPECT_EQ(guiMenuToolbarShown(), c.line1Shown) << c.lines;
    EXPECT_EQ(guiTextWindowCreated(), c.textCreated) << c.lines;
    EXPECT_EQ(guiSideToolbarShown(), c.sideShown) << c.lines;
    EXPECT_TRUE(guiDrawingWindowCreated());
  }
}

TEST_F(MainLayout, TheLayoutIsSavedAndReadBack) {
  options("statusline2=off\ntoolbarmode=simple\n");
  guiLoadDisplayOptions();
  guiSaveDisplayOptions();
  const std::string saved = content();
  // Options missing from the file are written with the values in use. For left and width only the
  // keys are checked, as their values depend on the window.
  for (const char* line :
       {"mainmenu=on", "statusbox=off", "textwindow=on", "toolbar=on", "toolbarmode=simple",
        "statusline2=off", "statusline1=on", "left=", "width=", "normal=1"}) {
    EXPECT_NE(saved.find(line), std::string::npos) << line << "\n" << saved;
  }
  // Saving also takes the windows down, so it belongs at the end of a session.
  EXPECT_FALSE(guiDrawingWindowCreated());
  EXPECT_FALSE(guiTextWindowCreated());
}

TEST_F(MainLayout, MinimumAndFullScreenLeaveTheSavedLayoutAsItWas) {
  // Codes 14 and 15 are minimum mode and full screen without a notice. Neither may reach the file,
  // or the next start would lose the user's normal layout.
  for (int code : {14, 15}) {
    options("toolbarmode=normal\ntextwindow=off\n");
    const std::string before = content();
    guiLoadDisplayOptions();
    guiSetDisplayMode(code);
    guiSaveDisplayOptions();
    EXPECT_EQ(content(), before) << code;
    EXPECT_EQ(Ini_Write_Blocked, 0);
    Main_Layout = Gui_Layout();
  }
}

TEST_F(MainLayout, DisplayModesSwitchTheBarsAndRepeatOnlyNormal) {
  options("");
  guiLoadDisplayOptions();
  guiSetDisplayMode(2);
  EXPECT_EQ(get_toolbar_mode(), kLayoutSimple);
  const int side = Main_Layout.sideToolbar.index;
  guiSetDisplayMode(2);  // already simple: nothing
  // An unchanged index shows that the side toolbar was not built again.
  EXPECT_EQ(Main_Layout.sideToolbar.index, side);
  guiSetDisplayMode(13);
  EXPECT_EQ(get_toolbar_mode(), kLayoutPresent);
  EXPECT_FALSE(guiMenuToolbarShown());
  EXPECT_TRUE(guiStatusLine2Shown());
  EXPECT_FALSE(guiTextWindowShown());
  guiSetDisplayMode(15);
  EXPECT_EQ(get_toolbar_mode(), kLayoutFullScreen);
  EXPECT_FALSE(guiSideToolbarCreated());
  EXPECT_FALSE(guiStatusLine2Shown());
  guiSetDisplayMode(1);
  EXPECT_EQ(get_toolbar_mode(), kLayoutNormal);
  EXPECT_TRUE(guiMenuToolbarShown() && guiStatusLine2Shown() && guiTextWindowShown() &&
              guiSideToolbarShown());
  EXPECT_TRUE(yv::noticesShown().empty());  // codes above 10 show no notice
}

TEST_F(MainLayout, MinimumModeGivesNoticeOnceAndNotFromFullScreen) {
  options("");
  guiLoadDisplayOptions();
  guiSetDisplayMode(4);
  ASSERT_EQ(yv::noticesShown().size(), 1u);
  EXPECT_EQ(yv::noticesShown()[0].title, "Please Note");
  EXPECT_EQ(yv::noticesShown()[0].lines,
            (std::vector<std::string>{"Going into Minimum Mode;",
                                      "Return to Normal Mode by hitting Alt+1 keys."}));
  // Code 15 enters full screen silently, so the count still stands at one when minimum mode is
  // asked for from there.
  guiSetDisplayMode(15);
  guiSetDisplayMode(4);  // from full screen: no notice
  EXPECT_EQ(yv::noticesShown().size(), 1u);
}

TEST_F(MainLayout, HidingTheTextWindowLeavesADockedStatusBoxFloating) {
  options("");
  guiLoadDisplayOptions();
  guiLoadStatusBoxOption();
  ASSERT_TRUE(guiStatusBoxShown());
  // The status box docks when there is a text window; once that is hidden, the box has to stay
  // visible on its own.
  EXPECT_EQ(Main_Layout.statusBoxDocked, 1);
  guiHideTextWindow();
  EXPECT_TRUE(guiStatusBoxShown());
  EXPECT_EQ(Main_Layout.statusBoxDocked, 0);
}

TEST_F(MainLayout, NoticesAreShownOnlyWhenSettingsAreWrittenBack) {
  const struct {
    int blocked, start, code;
    const char* line;
  } cases[] = {{0, 1, 5, "Going into Full Screen Mode;"},
               {1, 1, 5, nullptr},
               {1, 1, 4, nullptr},
               {0, 3, 14, nullptr},
               {0, 3, 4, "Going into Minimum Mode;"},
               {0, 15, 5, nullptr}};  // already full screen: nothing at all
  options("");
  guiLoadDisplayOptions();
  for (const auto& c : cases) {
    // The start mode is set through its silent code: 1 becomes 11, 3 becomes 13, and 15 stays as
    // it is. Notices are cleared after it and writing is blocked only around the tested call, so
    // just that call is judged.
    guiSetDisplayMode(c.start + (c.start < 10 ? 10 : 0));
    yv::noticesShown().clear();
    Ini_Write_Blocked = c.blocked;
    guiSetDisplayMode(c.code);
    Ini_Write_Blocked = 0;
    if (c.line == nullptr) {
      EXPECT_TRUE(yv::noticesShown().empty()) << c.blocked << " " << c.start << " " << c.code;
    } else {
      ASSERT_EQ(yv::noticesShown().size(), 1u) << c.code;
      EXPECT_EQ(yv::noticesShown()[0].lines.at(0), c.line);
    }
  }
}

TEST_F(MainLayout, DisplayModesAllowAndForbidTheToolboxes) {
  options("");
  guiLoadDisplayOptions();
  // Each step: the code and whether the toolboxes may be shown after it.
  const struct {
    // The order of the steps matters, because code 12 keeps the permission it finds: 0 after
    // minimum mode, 1 after normal mode. Codes 11 and 13 allow the toolboxes, 14 and 15 forbid
    // them.
    int code, allowed;
  } steps[] = {{14, 0}, {12, 0}, {13, 1}, {15, 0}, {11, 1}, {12, 1}};
  for (const auto& s : steps) {
    guiSetDisplayMode(s.code);
    EXPECT_EQ(tbToolboxesAllowed(), s.allowed) << s.code;
  }
}

TEST_F(MainLayout, TheEngineReachesTheDisplayModeCommand) {
  options("");
  guiLoadDisplayOptions();
  const struct {
    int code, mode, menu;
  } cases[] = {{13, kLayoutPresent, 0},
               {12, kLayoutSimple, 0},
               {11, kLayoutNormal, 1},
               {15, kLayoutFullScreen, 0}};
  for (const auto& c : cases) {
    // The engine's command takes the same codes as guiSetDisplayMode. Of these four modes only the
    // normal one shows the main menu.
    Set_Display_Mode(c.code);
    EXPECT_EQ(get_toolbar_mode(), c.mode) << c.code;
    EXPECT_EQ(gxMainMenuShown() != 0, c.menu != 0) << c.code;
  }
}

TEST_F(MainLayout, AModalDialogDisablesTheMainWindowAndTheStatusBox) {
  // Without a text window the status box floats as a window of its own, which has to be disabled
  // and enabled along with the main window.
  options("textwindow=off\n");
  guiLoadDisplayOptions();
  guiLoadStatusBoxOption();
  ASSERT_TRUE(guiStatusBoxCreated());
  ASSERT_EQ(Main_Layout.statusBoxDocked, 0);  // floating without a text window
  const pl::Window box{gxWindowHandle(Main_Layout.statusBox.index)};
  guiDisableMainWindows();
  EXPECT_FALSE(pl::isEnabled(mainWindow()));
  EXPECT_FALSE(pl::isEnabled(box));
  guiEnableMainWindows();
  EXPECT_TRUE(pl::isEnabled(mainWindow()));
  EXPECT_TRUE(pl::isEnabled(box));
}

TEST_F(MainLayout, TheStatusBoxOptionIsTakenOnceAfterTheDisplayIsUp) {
  options("statusbox=on\n");
  // This early call must not use up the one time the option is taken, or the box would not appear
  // after the display is up.
  gxApplyStatusBoxSetting();  // no drawing window yet: nothing
  EXPECT_FALSE(guiStatusBoxCreated());
  guiLoadDisplayOptions();
  gxApplyStatusBoxSetting();
  ASSERT_TRUE(guiStatusBoxShown());
  EXPECT_EQ(Main_Layout.statusBoxDocked, 1);
  guiHideStatusBox();
  // The option still says "on", but the user has hidden the box since; applying it again must not
  // bring it back.
  gxApplyStatusBoxSetting();  // the display device started again
  EXPECT_FALSE(guiStatusBoxShown());
}

TEST_F(MainLayout, ResettingTheCursorModeGivesTheNormalCursor) {
  // Both values differ from the expected 1 and 0, so the reset has something to change.
  int echo = 2;
  set_cursor_mode(echo);
  int state = 5;
  Set_Cursor_State(state);
  guiResetCursorMode();
  EXPECT_EQ(Rubber_Band_State.cursorMode, 1);
  EXPECT_EQ(yv::drawingCursorState(), 0);
  // The fixture's teardown does not reset this global record, so the test does it itself.
  Rubber_Band_State = Rubber_Band_State_Record();
}
}  // namespace

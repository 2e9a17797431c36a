// Toolbox windows of the toolkit: buttons on their grid cells, a dropped
// button making room, the window sized to its grid, a pressed button running
// its menu command, flyouts, showing, hiding, locking and palette drops.
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "base/directories.h"
#include "base/settings.h"
#include "base/text_window.h"
#include "bridge/panel_records.h"
#include "database/layers.h"
#include "graphics/pen_state.h"
#include "graphics/startup_hooks.h"
#include "gui/message_boxes.h"
#include "gui/tests/dialog_fixture.h"
#include "gui/toolbox_button_windows.h"
#include "gui/toolbox_hiding.h"
#include "gui/toolbox_tips.h"
#include "gui/status_panes.h"
#include "gui/toolkit_procs.h"
#include "platform/controls/tooltip.h"
#include "platform/window/metrics.h"
#include "platform/window/test.h"
#include "shell/command_loop.h"
#include "shell/toolbox_model.h"
#include "shell/toolbox_visibility.h"

namespace {

// Height of the strip above the grid of an unlocked toolbox. Locking takes it away, so the
// window's top edge then moves down by this much.
constexpr int kStrip = 10;
// Both sides together: the grid starts kBorder / 2 = 2 pixels in from the left and from the top.
constexpr int kBorder = 4;

// The toolbox model and the startup settings are globals, so each test builds its toolboxes anew
// and finds them by index through box().
class ToolboxWindows : public guitest::Dialogs {
 protected:
  // The model is emptied before tbInit() sets it up again; the drop test, which resets between its
  // cases, keeps the same order. Dialog answers and text lines are cleared so that a test sees
  // just its own.
  void SetUp() override {
    Dialogs::SetUp();
    yv::test::clearDialogBoxAnswers();
    yv::resetToolboxModel();
    Display_Startup.toolboxesLocked = 0;
    yv::clearTextWindowLines();
    tbInit();
    tbCellSize(w_, h_);
  }
  void TearDown() override {
    yv::resetToolboxModel();
    Display_Startup.toolboxesLocked = 0;
    yv::test::clearDialogBoxAnswers();
    Dialogs::TearDown();
  }
  // The index is not checked. A lookup that fails gives -1, which the cast would turn into a huge
  // index, so test the result before passing it here.
  static Toolbox& box(int t) { return Toolbox_Model.toolboxes[static_cast<std::size_t>(t)]; }
  // For handles only. A button's window field is a handle and can be wrapped as it is, while a
  // toolbox's window field is an index that must go through gxWindowHandle() first.
  static pl::Window windowOf(GxHandle h) { return pl::Window{h}; }
  // The button's place in its toolbox's client area.
  static pl::Point placeOf(const Toolbox& t, const ToolboxButton& b) {
    const pl::Rect r = pl::windowRect(windowOf(b.window));
    return pl::screenToClient(pl::Window{gxWindowHandle(t.window)}, {r.left, r.top});
  }
  // Null when the cell is empty. Several tests dereference the result at once, which needs a cell
  // they have filled themselves.
  static const ToolboxButton* at(const Toolbox& t, int column, int row) {
    for (const ToolboxButton& b : t.buttons)
      if (b.column == column && b.row == row) return &b;
    return nullptr;
  }
  // With no lines it gives an empty string, so a search in it fails as an ordinary expectation
  // instead of reading back() of an empty list.
  static std::string lastLine() {
    const auto& l = yv::textWindowLines();
    return l.empty() ? std::string() : l.back();
  }
  // An active toolbox with LINE ADD, CIRCLE ADD and PAN on row 0 and ZOOM IN below CIRCLE ADD at
  // (1, 1). The middle column thus has two buttons, so a drop on (1, 0) can push either along the
  // row or down the column. Several tests count on these four buttons and on LINE ADD being the
  // first.
  int threeInARow() {
    const int t = tbNewToolbox("Row", 100, 100, 1);
    const Toolbox_Button_Spec row[] = {{"", tbFindCommand("LINE ADD"), 0, 0},
                                       {"", tbFindCommand("CIRCLE ADD"), 1, 0},
                                       {"", tbFindCommand("PAN"), 2, 0},
                                       {"", tbFindCommand("ZOOM IN"), 1, 1}};
    tbAddButtons(t, row, 4, 0, 0);
    return t;
  }
  int w_ = 0, h_ = 0;
};

TEST_F(ToolboxWindows, ButtonsSitOnTheirCellsAndTheWindowFitsTheGrid) {
  ASSERT_EQ(w_, 21);
  ASSERT_EQ(h_, 21);
  const int t = tbNewToolbox("Grid", 100, 100, 1);
  // The highest column is 3 and the highest row 2, so three buttons span a grid of 4 by 3; the
  // empty cells count towards the size.
  const Toolbox_Button_Spec cells[] = {{"", 84, 0, 0}, {"", 125, 3, 0}, {"", 224, 1, 2}};
  tbAddButtons(t, cells, 3, 0, 0);
  const Toolbox& b = box(t);
  ASSERT_GT(b.window, kMainWindowIndex);
  EXPECT_EQ(b.columns, 4);
  EXPECT_EQ(b.rows, 3);
  for (const ToolboxButton& button : b.buttons) {
    SCOPED_TRACE(button.command);
    // With cells of 21 by 21, the button on (1, 2) sits at x = 2 + 21 = 23 and y = 2 + 42 + 10 =
    // 54.
    EXPECT_EQ(placeOf(b, button), (pl::Point{kBorder / 2 + button.column * w_,
                                             kBorder / 2 + button.row * h_ + kStrip}));
    // Command 84 gives the id 4168, the code the press test expects to find in the menu path.
    EXPECT_EQ(pl::idOf(windowOf(button.window)), 4000 + 2 * button.command);
    EXPECT_EQ(pl::classNameOf(windowOf(button.window)), "ToolBoxButtonClass");
  }
  int cw = 0, ch = 0;
  gxWindowSize(b.window, cw, ch);
  const int bw = pl::systemMetric(pl::Metric::borderWidth),
            bh = pl::systemMetric(pl::Metric::borderHeight);
  // 4 * 21 + 4 = 88 wide and 3 * 21 + 4 + 10 = 77 high, before the system's window borders on both
  // sides.
  EXPECT_EQ(cw, 4 * w_ + kBorder + 2 * bw);
  EXPECT_EQ(ch, 3 * h_ + kBorder + kStrip + 2 * bh);
}

TEST_F(ToolboxWindows, ADropOnAnOccupiedCellMakesRoomAlongTheNearerLine) {
  struct Case {
    int dx, dy;       // offset of the drop inside cell (1, 0)
    bool horizontal;  // the row makes room, else the column
  };
  // An offset of (5, 2) lies nearer the cell's top edge, a horizontal line, so the row moves
  // right. (2, 5) lies nearer the left edge, so the column moves down.
  for (const Case c : {Case{5, 2, true}, Case{2, 5, false}}) {
    SCOPED_TRACE(c.horizontal);
    // Both cases must start from the same four buttons, so the first drop is wiped out here.
    yv::resetToolboxModel();
    tbInit();
    const int t = threeInARow();
    tbAddButtonAt(t, "REDRAW", w_ * 1 + c.dx, h_ * 0 + c.dy, -1);
    const Toolbox& b = box(t);
    ASSERT_EQ(b.button_count, 5);
    EXPECT_EQ(at(b, 1, 0)->command, tbFindCommand("REDRAW"));
    EXPECT_EQ(at(b, 0, 0)->command, tbFindCommand("LINE ADD"));
    if (c.horizontal) {
      // CIRCLE ADD goes from column 1 to 2 and PAN from 2 to 3, which makes a fourth column. ZOOM
      // IN is on another row and stays.
      EXPECT_EQ(at(b, 2, 0)->command, tbFindCommand("CIRCLE ADD"));
      EXPECT_EQ(at(b, 3, 0)->command, tbFindCommand("PAN"));
      EXPECT_EQ(at(b, 1, 1)->command, tbFindCommand("ZOOM IN"));
      EXPECT_EQ(b.columns, 4);
    } else {
      // CIRCLE ADD goes down to row 1 and pushes ZOOM IN to row 2, which makes a third row. PAN is
      // in another column and stays.
      EXPECT_EQ(at(b, 1, 1)->command, tbFindCommand("CIRCLE ADD"));
      EXPECT_EQ(at(b, 1, 2)->command, tbFindCommand("ZOOM IN"));
      EXPECT_EQ(at(b, 2, 0)->command, tbFindCommand("PAN"));
      EXPECT_EQ(b.rows, 3);
    }
    // The windows must have followed the model, including those of the buttons that were pushed
    // aside.
    for (const ToolboxButton& button : b.buttons)
      EXPECT_EQ(placeOf(b, button),
                (pl::Point{2 + button.column * w_, 2 + button.row * h_ + kStrip}));
  }
}

TEST_F(ToolboxWindows, ADropOutsideTheGridEnlargesItAndRefusesCellsBeyondTheLimit) {
  const int t = threeInARow();
  // 126 and 84 pixels are cell (6, 4), so the grid grows to 7 columns and 5 rows with the cells
  // between left empty.
  tbAddButtonAt(t, "REDRAW", w_ * 6, h_ * 4, -1);
  const Toolbox& b = box(t);
  EXPECT_EQ(b.columns, 7);
  EXPECT_EQ(b.rows, 5);
  EXPECT_EQ(at(b, 5, 4), nullptr);
  // This would be column 120. The drop is refused as a whole: neither the button count nor the
  // grid changes.
  tbAddButtonAt(t, "REDRAW", w_ * 120, 0, -1);
  EXPECT_EQ(b.button_count, 5);
  EXPECT_EQ(b.columns, 7);
}

TEST_F(ToolboxWindows, APressedButtonRunsItsMenuCommand) {
  const int t = threeInARow();
  const ToolboxButton& line = *at(box(t), 0, 0);
  tbShowActive(1, 0);
  drain();
  const pl::Rect r = pl::windowRect(windowOf(line.window));
  const pl::Point centre{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
  // Clears what earlier commands left, so that the words checked below come from this click.
  yv::resetCommandState();
  Pen_State.snapMode = 5;   // the end of the command clears it
  Layer_Table.current = 1;  // a layer that may be edited: no question
  Layer_Table.state[1] = 1;
  pl::test::mouseMove(centre);
  pl::test::mouseDown(1, centre);
  pl::test::mouseUp(1, centre);
  drain();
  // The click as the toolbox procedure leaves it: the id, then the window.
  ASSERT_EQ(Menu_Command_Path.word[0], 4168);
  EXPECT_EQ(Menu_Command_Path.word[1], static_cast<int>(line.window));
  // Popping the id leaves the window as the next code. tbDispatch() fetches it through tcNextCode
  // and finds the button by it, so the pop must come first.
  ASSERT_EQ(tcPopCode(), 4168);
  EXPECT_EQ(tbDispatch(tcNextCode), 0);
  EXPECT_EQ(Pen_State.snapMode, 0) << "Line > Add ran to the end of its command";
  // Dispatching rewrites the path: the button's id gives way to the toolbox id, and the command's
  // name follows as text.
  EXPECT_EQ(Menu_Command_Path.word[0], kToolboxPathId);
  EXPECT_EQ(Menu_Command_Path.text[1], "LINE ADD");
  EXPECT_EQ(Menu_Command_Path.text[2], "--button");
}

TEST_F(ToolboxWindows, ACodeOfNoButtonDoesNothing) {
  threeInARow();
  // Static, so that the lambda below can read it without a capture; a lambda that captures does
  // not convert to a plain function pointer.
  static GxHandle code;
  for (GxHandle c : {GxHandle{0}, GxHandle{123456}}) {
    code = c;
    EXPECT_EQ(tbDispatch([] { return static_cast<int>(code); }), 0);
  }
  EXPECT_TRUE(yv::textWindowLines().empty());
}

TEST_F(ToolboxWindows, AFlyoutOpensWithItsSubButtonsAndClosesWhenOneRuns) {
  const int t = threeInARow();
  const char* const names[] = {"ZOOM IN", "ZOOM OUT", "PAN", "REDRAW", "LINE ADD"};
  // Two columns by two rows hold four names.
  tbSetFlyout(t, 0, names, 5, 2, 2);  // the fifth does not fit
  const ToolboxButton& b = box(t).buttons[0];
  EXPECT_EQ(b.flyout_count, 4);
  EXPECT_EQ(b.flyout_width, 2 * w_ + 2);
  EXPECT_EQ(b.flyout_height, 2 * h_);
  EXPECT_TRUE(tbHasFlyout(b.window));

  // The popup window is made on opening; its handle and those of the sub-buttons are read only
  // after this call.
  tbOpenFlyout(b.window, 400, 300);
  ASSERT_NE(b.flyout_popup, 0u);
  const pl::Window popup{b.flyout_popup};
  EXPECT_TRUE(pl::isVisible(popup));
  ASSERT_NE(b.flyout[3].flyout_window, 0u);
  EXPECT_TRUE(tbIsFlyoutButton(b.flyout[3].flyout_window));
  EXPECT_FALSE(tbIsFlyoutButton(b.window));

  static GxHandle pressed;
  // Index 3 is the fourth name, REDRAW.
  pressed = b.flyout[3].flyout_window;  // "LINE ADD" is not among them: REDRAW
  tbDispatch([] { return static_cast<int>(pressed); });
  // Running a sub-button also destroys the popup and sets flyout_popup back to 0, so the handle
  // was copied beforehand.
  EXPECT_FALSE(pl::isWindow(popup));
  EXPECT_EQ(b.flyout_popup, 0u);
  EXPECT_EQ(Menu_Command_Path.text[1], "REDRAW");

  tbOpenFlyout(b.window, 400, 300);
  const pl::Window again{b.flyout_popup};
  tbCloseFlyout();
  EXPECT_FALSE(pl::isWindow(again));
  tbCloseFlyout();  // nothing open: nothing happens
}

TEST_F(ToolboxWindows, ToggleDeactivateAndShowActiveHideAndShowTheActiveOnes) {
  const int a = threeInARow();
  // The last argument 0 makes it inactive, so tbShowActive() leaves it hidden.
  const int idle = tbNewToolbox("Idle", 300, 100, 0);
  tbAddButtonAt(idle, "PAN", 0, 0, -1);
  tbShowActive(1, 0);
  const pl::Window wa{gxWindowHandle(box(a).window)}, wi{gxWindowHandle(box(idle).window)};
  EXPECT_TRUE(pl::isVisible(wa));
  EXPECT_FALSE(pl::isVisible(wi));
  tbToggleAll();
  EXPECT_FALSE(pl::isVisible(wa));
  EXPECT_EQ(Toolbox_Model.listactive, 0);
  tbToggleAll();
  EXPECT_TRUE(pl::isVisible(wa));
  // Activating shows the toolbox at once, with no further call to tbShowActive().
  EXPECT_EQ(tbActivate(idle), 0);
  EXPECT_TRUE(pl::isVisible(wi));

  // Returns 1 when the toolbox was active and 0 when there was nothing to change; the change is
  // reported in the text window with the title.
  EXPECT_EQ(tbDeactivate(a), 1);
  EXPECT_FALSE(pl::isVisible(wa));
  EXPECT_NE(lastLine().find("('Row')"), std::string::npos);
  EXPECT_EQ(tbDeactivate(a), 0);  // already inactive: nothing more
  EXPECT_TRUE(tbIsToolboxWindow(box(a).window));
  EXPECT_FALSE(tbIsToolboxWindow(kMainWindowIndex));
}

TEST_F(ToolboxWindows, DrawingCommandsHideTheToolboxesAndShowThemAgain) {
  const int t = threeInARow();
  tbShowActive(1, 0);
  const pl::Window w{gxWindowHandle(box(t).window)};
  guiSetToolboxesShown(-1);
  EXPECT_FALSE(pl::isVisible(w));
  guiSetToolboxesShown(1);
  EXPECT_TRUE(pl::isVisible(w));
  tbToggleAll();  // toolboxes off: drawing commands do not bring them back
  guiSetToolboxesShown(1);
  EXPECT_FALSE(pl::isVisible(w));
}

// Below 1 hides and marks hidden, 1 or more shows only while the toolboxes
// are allowed; the panels hear whether code 0 (only those over the drawing)
// was given. Hide forbids them afterwards, show allows them first.
TEST_F(ToolboxWindows, TheCodesHideAndShowAndThePanelsHearOfCodeZero) {
  tbAllowToolboxes(1);
  const int t = threeInARow();
  tbShowActive(1, 0);
  const pl::Window w{gxWindowHandle(box(t).window)};
  // The cases run in order on one toolbox, hiding and showing by turns up to the last.
  const struct {
    int code;
    bool visible;
    int shown, panelFlag;
  } cases[] = {
      {-1, false, 0, 0}, {1, true, 1, 0}, {-5, false, 0, 0}, {7, true, 1, 0}, {0, false, 0, 1}};
  for (const auto& c : cases) {
    guiSetToolboxesShown(c.code);
    EXPECT_EQ(pl::isVisible(w), c.visible) << c.code;
    EXPECT_EQ(Toolboxes_Shown.shown, c.shown) << c.code;
    EXPECT_EQ(Panel_State.toolboxShown, c.panelFlag) << c.code;
  }
  guiHideToolboxes();
  EXPECT_FALSE(pl::isVisible(w));
  EXPECT_EQ(tbToolboxesAllowed(), 0);
  guiSetToolboxesShown(1);
  EXPECT_FALSE(pl::isVisible(w)) << "forbidden: a show brings nothing back";
  EXPECT_EQ(Toolboxes_Shown.shown, 0);
  guiShowToolboxes();
  EXPECT_EQ(tbToolboxesAllowed(), 1);
  EXPECT_TRUE(pl::isVisible(w));
}

TEST_F(ToolboxWindows, LockingAndUnlockingKeepEveryButtonInItsScreenPlace) {
  const std::string ini = ::testing::TempDir() + "toolbox_lock.ini";
  // A file left by an earlier run could hold the expected value already.
  std::remove(ini.c_str());
  setMainIniFile(ini.c_str());
  const int t = threeInARow();
  tbShowActive(1, 0);
  const Toolbox& b = box(t);
  const pl::Window tw{gxWindowHandle(b.window)};
  const pl::Rect before = pl::windowRect(tw);
  // Kept in the order of b.buttons and compared by index, so locking must not reorder the buttons
  // either.
  std::vector<pl::Rect> buttons;
  for (const ToolboxButton& button : b.buttons)
    buttons.push_back(pl::windowRect(windowOf(button.window)));
  tbLockUnlock();
  EXPECT_EQ(tbLocked(), 1);
  EXPECT_EQ(tbCaptionHeight(), 0);
  EXPECT_EQ(iniReadInt("miscellaneous", "ToolboxesLocked", -1, ini.c_str()), 1);
  for (std::size_t i = 0; i < buttons.size(); ++i)
    EXPECT_EQ(pl::windowRect(windowOf(b.buttons[i].window)), buttons[i]);
  // The strip goes from the top, so the window starts 10 pixels lower while the buttons stay put
  // on the screen.
  EXPECT_EQ(pl::windowRect(tw).top, before.top + kStrip);
  tbLockUnlock();
  EXPECT_EQ(tbLocked(), 0);
  EXPECT_EQ(pl::windowRect(tw), before);
  for (std::size_t i = 0; i < buttons.size(); ++i)
    EXPECT_EQ(pl::windowRect(windowOf(b.buttons[i].window)), buttons[i]);
  EXPECT_TRUE(pl::isVisible(tw));
  EXPECT_EQ(iniReadInt("miscellaneous", "ToolboxesLocked", -1, ini.c_str()), 0);
  setMainIniFile("");
  std::remove(ini.c_str());
}

TEST_F(ToolboxWindows, AButtonShowsItsHelpOnTheStatusLine) {
  const int t = threeInARow();
  // Without this, two empty texts would compare equal below.
  EXPECT_FALSE(Toolbox_Model.commands[84].help_text.empty());
  tbShowButtonHelp(at(box(t), 0, 0)->window);
  EXPECT_EQ(std::string(yv::statusLineText()), Toolbox_Model.commands[84].help_text);
}

TEST_F(ToolboxWindows, AButtonsTooltipNamesItsCommandAsTheMenuDoes) {
  const int t = threeInARow();
  const pl::Window tips = yv::buttonTipWindow();
  ASSERT_NE(tips, pl::kNoWindow);
  const struct {
    int column, row;
    const char* name;
  } cases[] = {{0, 0, "Line > Add"}, {1, 1, "View > Zoom > Zoom In (Box)"}};
  for (const auto& c : cases) {
    pl::ToolInfo tool;
    tool.window = windowOf(at(box(t), c.column, c.row)->window);
    // The tooltip finds the tool by its window and writes the text into the same structure.
    pl::sendMessage(tips, pl::ttm::getText, 0, reinterpret_cast<pl::LParam>(&tool));
    EXPECT_EQ(tool.text, c.name);
  }

  // The tip shows once the pointer rests on a button and goes on a press.
  pl::test::useVirtualClock(true);
  const pl::Window button = windowOf(at(box(t), 0, 0)->window);
  pl::showWindow(pl::Window{gxWindowHandle(box(t).window)}, pl::sw::show);
  const pl::Point middle = pl::clientToScreen(button, {10, 10});
  pl::test::mouseMove(middle);
  // The move must be handled before the clock advances, or the tip's delay would not have begun;
  // the second flush then delivers the timer.
  gxFlushMessages();
  pl::test::advanceClock(1000);
  gxFlushMessages();
  EXPECT_TRUE(pl::isVisible(tips));
  pl::test::mouseDown(1, middle);
  pl::test::mouseUp(1, middle);
  gxFlushMessages();
  EXPECT_FALSE(pl::isVisible(tips));
  pl::test::useVirtualClock(false);

  // A button that goes takes its tool with it.
  const int before = static_cast<int>(pl::sendMessage(tips, pl::ttm::toolCount, 0, 0));
  tbDeleteToolbox(t);
  // One tool for each of the four buttons of the row.
  EXPECT_EQ(pl::sendMessage(tips, pl::ttm::toolCount, 0, 0), before - 4);
}

TEST_F(ToolboxWindows, APaletteDropJoinsTheToolboxItMeetsOrMakesANewOne) {
  const int t = threeInARow();
  tbShowActive(1, 0);
  pl::CreateParams p;
  p.className = "BitmapClass";
  p.style = pl::ws::child;
  p.parent = mainWindow();
  p.id = tbFindCommand("REDRAW") + 1;
  const GxHandle picture = static_cast<GxHandle>(pl::createWindow(p));
  const pl::Rect r = pl::windowRect(pl::Window{gxWindowHandle(box(t).window)});
  // Over the empty cell (3, 0) of the toolbox.
  const int left = r.left + 2 + 3 * w_, top = r.top + 2 + kStrip;
  // The drop starts 2 + 3 * 21 = 65 pixels in, and the window is at least 3 * 21 + 4 = 67 wide, so
  // the two just overlap at the edge. That is enough to join.
  tbDropButton(picture, left, top, left + w_, top + h_);
  ASSERT_EQ(box(t).button_count, 5);
  EXPECT_EQ(at(box(t), 3, 0)->command, tbFindCommand("REDRAW"));

  // The answer is queued first because the title dialog runs inside tbDropButton(). The place is
  // clear of the toolbox, so a new one is made.
  yv::test::answerDialogBox(1050, "Fresh");
  tbDropButton(picture, 700, 500, 700 + w_, 500 + h_);
  const int fresh = tbFindByTitle("Fresh");
  ASSERT_GE(fresh, 0);
  EXPECT_EQ(box(fresh).button_count, 1);
  EXPECT_TRUE(pl::isVisible(pl::Window{gxWindowHandle(box(fresh).window)}));

  yv::test::answerDialogBox(1001);
  tbDropButton(picture, 900, 500, 900 + w_, 500 + h_);  // cancelled: nothing made
  EXPECT_EQ(tbFindByTitle("Toolbox 3"), -1);
}

TEST_F(ToolboxWindows, AnImportedTitleThatIsTakenIsRenamedOrTheToolboxDropped) {
  const std::string file = ::testing::TempDir() + "toolbox_import.TBE";
  // Binary mode writes the \r\n ends as they stand, and the temporary stream closes at the end of
  // the statement, before the file is read.
  std::ofstream(file, std::ios::binary) << "[Toolbox.main]\r\ntoolboxes=2\r\n"
                                           "[tb1]\r\ntitle=Row\r\nbuttons=1\r\nb1=0,0,PAN\r\n"
                                           "[tb2]\r\ntitle=Row\r\nbuttons=1\r\nb1=0,0,PAN\r\n";
  threeInARow();
  // Answers are used in the order given: tb1 gets the new title, tb2 the cancel.
  yv::test::answerDialogBox(1050, "Renamed");
  yv::test::answerDialogBox(1001);  // the second one is cancelled: dropped
  tbReadFile(1, file.c_str());
  EXPECT_GE(tbFindByTitle("Renamed"), 0);
  int rows = 0;
  for (const Toolbox& t : Toolbox_Model.toolboxes)
    rows += t.in_use && t.title == std::string("Row");
  // The one left is the toolbox made before the import; with Renamed that makes two entries, so
  // the dropped one leaves no empty slot.
  EXPECT_EQ(rows, 1);
  EXPECT_EQ(Toolbox_Model.toolboxes.size(), 2u);
  std::remove(file.c_str());
}

}  // namespace

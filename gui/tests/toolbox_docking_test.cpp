// Docked toolboxes: a toolbox turned into a bar of another window, the side
// toolbar's and the menu toolbar's toolboxes in their bars, the fly-out that
// opens when a button is held, a toolbox switched by its title, and what a
// command that holds the toolboxes also holds.
#include <string>
#include <vector>

#include "gui/main_layout.h"
#include "gui/status_line_mode.h"
#include "gui/tests/dialog_fixture.h"
#include "gui/toolbox_bars.h"
#include "gui/toolbox_button_windows.h"
#include "gui/toolbox_buttons.h"
#include "platform/window/menu.h"
#include "platform/window/metrics.h"
#include "shell/toolbox_by_name.h"
#include "shell/toolbox_model.h"

namespace {

// Puts toolboxes through docking, the two toolbars, fly-outs, switching by title and holding, and
// checks both the model's entries and the windows themselves. The fixture resets the shared
// Toolbox_Model, Main_Layout and status line around each test and keeps the cell size, from which
// the expected bar sizes are worked out. The toolbar tests create a bar, place it and only then
// look up its toolbox and measure it. The fly-out test moves the clock by hand between mouse
// events, so it does not depend on real time.
class Docking : public guitest::Dialogs {
 protected:
  void SetUp() override {
    Dialogs::SetUp();
    yv::resetToolboxModel();
    Main_Layout = Gui_Layout();
    set_statusline1(0);
    tbInit();
    tbCellSize(w_, h_);
  }
  void TearDown() override {
    // The bars go while Main_Layout still holds their window indices. Resetting the layout first
    // would lose track of them.
    for (auto destroy : {guiDestroyMenuToolbar, guiDestroySideToolbar}) destroy();
    Main_Layout = Gui_Layout();
    set_statusline1(0);
    yv::resetToolboxModel();
    Dialogs::TearDown();
  }
  static Toolbox& box(int t) { return Toolbox_Model.toolboxes[static_cast<std::size_t>(t)]; }
  static pl::Window win(GxHandle h) { return pl::Window{h}; }
  static pl::Window entry(int index) { return pl::Window{gxWindowHandle(index)}; }
  // A child window of the main window to dock into.
  static int barWindow(int w, int h) {
    const int index = gxCreateGraphicWindow(kMainWindowIndex, 0, 0, w, h, 1);
    gxShowWindow(index);
    return index;
  }
  int threeButtons(const char* title = "Three") {
    const int t = tbNewToolbox(title, 300, 200, 1);
    // The last two numbers are column and row. PAN sits below LINE ADD, so the floating toolbox
    // has two rows and docking has to rearrange the buttons into one line.
    const Toolbox_Button_Spec cells[] = {{"", tbFindCommand("LINE ADD"), 0, 0},
                                         {"", tbFindCommand("CIRCLE ADD"), 1, 0},
                                         {"", tbFindCommand("PAN"), 0, 1}};
    tbAddButtons(t, cells, 3, 0, 0);
    return t;
  }
  // The button's place in the client area of the window it is in.
  static pl::Point placeIn(int index, GxHandle button) {
    const pl::Rect r = pl::windowRect(win(button));
    return pl::screenToClient(entry(index), {r.left, r.top});
  }
  int w_ = 0, h_ = 0;
};

TEST_F(Docking, ADockedToolboxBecomesABarOfItsParentWithItsButtonsInALine) {
  struct Case {
    int orientation;
    int x, y;  // the dock place given
  };
  for (const Case c : {Case{kDockHorizontal, 40, 3}, Case{kDockVertical, 3, 40}}) {
    SCOPED_TRACE(c.orientation);
    const int parent = barWindow(300, 60);
    int pw = 0, ph = 0;
    gxClientSize(parent, pw, ph);
    const int t = threeButtons();
    // The window index and the button handles are copied before docking, because docking gives the
    // toolbox a new window but has to keep the buttons.
    const int oldWindow = box(t).window;
    const std::vector<GxHandle> buttons = {box(t).buttons[0].window, box(t).buttons[1].window,
                                           box(t).buttons[2].window};
    tbDock(parent, t, c.x, c.y, c.orientation);
    const Toolbox& b = box(t);
    EXPECT_EQ(b.floating, 0);
    ASSERT_GT(b.window, 0);
    EXPECT_NE(b.window, oldWindow);
    EXPECT_FALSE(gxWindowInUse(oldWindow));
    EXPECT_EQ(pl::parentOf(entry(b.window)), entry(parent));
    EXPECT_EQ(pl::classNameOf(entry(b.window)), "ToolBoxClass");
    EXPECT_TRUE(pl::styleOf(entry(b.window)) & pl::ws::border);

    const bool across = c.orientation == kDockHorizontal;
    const pl::Rect r = pl::windowRect(entry(b.window));
    const pl::Point at = pl::screenToClient(entry(parent), {r.left, r.top});
    // Across its length the bar starts one pixel before the place given: (40, 3) becomes (40, 2)
    // when horizontal, and (3, 40) becomes (2, 40) when vertical.
    EXPECT_EQ(at, across ? (pl::Point{c.x, c.y - 1}) : (pl::Point{c.x - 1, c.y}));
    // The 6 is a margin of 2 and a border of 1 at both ends. Across its length the bar is 2 larger
    // than the parent's client area, so inside its borders it is exactly as large as that area.
    EXPECT_EQ(r.width(), across ? 3 * w_ + 6 : pw + 2);
    EXPECT_EQ(r.height(), across ? ph + 2 : 3 * h_ + 6);
    int bw = 0, bh = 0;
    gxClientSize(b.window, bw, bh);
    for (int i = 0; i < 3; ++i) {
      SCOPED_TRACE(i);
      // The same button windows, moved into the bar.
      ASSERT_EQ(b.buttons[static_cast<std::size_t>(i)].window,
                buttons[static_cast<std::size_t>(i)]);
      EXPECT_EQ(pl::parentOf(win(buttons[static_cast<std::size_t>(i)])), entry(b.window));
      const pl::Point p = placeIn(b.window, buttons[static_cast<std::size_t>(i)]);
      // Buttons follow each other without gaps after the margin of 2 and are centred the other
      // way. With cells 24 wide, the third button of a horizontal bar starts at 2 + 2 * 24 = 50.
      EXPECT_EQ(p, across ? (pl::Point{2 + i * w_, (bh - h_) / 2})
                          : (pl::Point{(bw - w_) / 2, 2 + i * h_}));
    }
    // A docked toolbox is no floating toolbox: not found by title, not
    // hidden with the floating ones.
    EXPECT_EQ(tbFindByTitle("Three"), -1);
    tbShowActive(1, 0);
    tbShowActive(0, 0);
    EXPECT_TRUE(pl::isVisible(entry(b.window)));
    // The toolbox goes before the parent, since its window is a child of the parent. The next pass
    // then starts without a toolbox called "Three".
    tbDeleteToolbox(t);
    gxDestroyWindow(parent);
  }
}

TEST_F(Docking, ADockedButtonStillRunsItsCommand) {
  const int parent = barWindow(300, 30);
  const int t = threeButtons();
  tbDock(parent, t, 0, 0, kDockHorizontal);
  // A lambda without captures can still use a static variable, so it can be passed as a plain
  // function. The value is assigned separately because a static's initialiser would run only once.
  static GxHandle pressed;
  pressed = box(t).buttons[2].window;
  tbDispatch([] { return static_cast<int>(pressed); });
  // Button 2 of the three is PAN, and docking must not have changed that order.
  EXPECT_EQ(Menu_Command_Path.text[1], "PAN");
}

TEST_F(Docking, EveryBarButtonNamesACommand) {
  std::vector<std::string> names;
  // Gathers the names for each mode with both values of zuva, fly-out buttons included, so that a
  // misspelt name in the button tables shows up here.
  for (int mode : {0, 2, 3, 4}) {
    for (int zuva : {0, 1}) {
      const yv::Side_Button* side = nullptr;
      const int n = yv::sideToolbarButtons(mode, zuva, side);
      for (int i = 0; i < n; ++i) {
        names.push_back(side[i].name);
        for (int k = 0; k < side[i].flyoutCount; ++k) names.push_back(side[i].flyout[k]);
      }
    }
  }
  for (int layout : {0, 31, 999}) {
    const char* const* row = nullptr;
    const int n = yv::menuToolbarButtons(layout, row);
    for (int i = 0; i < n; ++i) names.push_back(row[i]);
  }
  for (const std::string& name : names) {
    const int c = tbFindCommand(name);
    // The name is compared, not just the number, so a lookup that answers with some other command
    // fails too.
    EXPECT_EQ(Toolbox_Model.commands[static_cast<std::size_t>(c)].name, name);
  }
}

TEST_F(Docking, TheSideToolbarHoldsTheButtonsAndFlyoutsOfItsMode) {
  struct Case {
    int mode;
    int buttons;
    int firstFlyout;  // sub-buttons of the first main button with a fly-out
    const char* first;
  };
  const Case cases[] = {{0, 18, 16, "FILE OPEN"},
                        {2, 18, 15, "FILE OPEN"},
                        {3, 14, 10, "HOT LINK"},
                        {4, 10, 13, "HOT LINK"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mode);
    // The bar of the previous pass is not destroyed here. Creating the next one has to replace it,
    // which the count after the loop checks.
    guiCreateSideToolbar(c.mode);
    guiPlaceSideToolbar();
    const int t = guiSideToolbox();
    ASSERT_GE(t, 0);
    const Toolbox& b = box(t);
    EXPECT_EQ(*b.title, kSideToolboxTitle);
    EXPECT_EQ(b.button_count, c.buttons);
    EXPECT_EQ(b.buttons[0].command, tbFindCommand(c.first));
    // Points into the model's own list of buttons, so it is good only while the toolbox is left
    // unchanged.
    const ToolboxButton* fly = nullptr;
    for (const ToolboxButton& button : b.buttons)
      if (!fly && button.flyout_count > 0) fly = &button;
    ASSERT_NE(fly, nullptr);
    EXPECT_EQ(fly->flyout_count, c.firstFlyout);
    // 16 sub-buttons in cells 24 wide, for example, make 16 * 24 + 2 = 386.
    EXPECT_EQ(fly->flyout_width, c.firstFlyout * w_ + 2);  // one row
    EXPECT_EQ(fly->flyout_height, h_);
    EXPECT_EQ(pl::parentOf(entry(b.window)), entry(Main_Layout.sideToolbar.index));
    int bw = 0, bh = 0, ww = 0, wh = 0;
    gxClientSize(Main_Layout.sideToolbar.index, bw, bh);
    gxWindowSize(b.window, ww, wh);
    // The toolbox is 2 wider than the bar's client area, one border on each side. Its height is
    // the buttons in one column plus 6, as for a docked toolbox.
    EXPECT_EQ(ww, bw + 2);
    EXPECT_EQ(wh, c.buttons * h_ + 6);
  }
  // Only the last mode's toolbox is left.
  int sides = 0;
  // The title is a pointer, so it is tested before it is read.
  for (const Toolbox& b : Toolbox_Model.toolboxes)
    sides += b.in_use && b.title && *b.title == kSideToolboxTitle;
  EXPECT_EQ(sides, 1);
  guiDestroySideToolbar();
  EXPECT_EQ(guiSideToolbox(), -1);
  for (const Toolbox& b : Toolbox_Model.toolboxes) EXPECT_FALSE(b.in_use);
}

TEST_F(Docking, TheMenuToolbarIsOneRowAsHighAsItsBar) {
  struct Case {
    int layout;
    int buttons;
    const char* last;
  };
  for (const Case c : {Case{0, 12, "HELP"}, Case{31, 20, "VIEW"}, Case{999, 12, "HELP"}}) {
    SCOPED_TRACE(c.layout);
    // The layout number is set before the bar is created anew, because it decides which buttons
    // the bar gets: 20 for layout 31, and 12 for the other two.
    set_statusline1(c.layout);
    guiDestroyMenuToolbar();
    guiCreateMenuToolbar();
    guiPlaceMenuToolbar();
    const int t = guiMenuToolbox();
    ASSERT_GE(t, 0);
    const Toolbox& b = box(t);
    EXPECT_EQ(b.button_count, c.buttons);
    EXPECT_EQ(b.buttons.back().command, tbFindCommand(c.last));
    EXPECT_EQ(b.rows, 1);
    int bw = 0, bh = 0, ww = 0, wh = 0;
    gxClientSize(Main_Layout.menuToolbar.index, bw, bh);
    gxWindowSize(b.window, ww, wh);
    // Twelve buttons in cells 24 wide give 12 * 24 + 6 = 294.
    EXPECT_EQ(ww, c.buttons * w_ + 6);
    EXPECT_EQ(wh, bh + 2);
  }
}

TEST_F(Docking, HoldingAFlyoutButtonOpensItsFlyoutAfterAQuarterSecond) {
  guiCreateSideToolbar(0);
  // The bar is shown before it is placed, since the mouse events below have to reach a visible
  // button.
  guiShowSideToolbar();
  guiPlaceSideToolbar();
  drain();
  const int t = guiSideToolbox();
  ASSERT_GE(t, 0);
  // A reference and not a copy, so that flyout_popup is read afresh from the model after each
  // step.
  const ToolboxButton& file = box(t).buttons[0];
  ASSERT_GT(file.flyout_count, 0);
  const pl::Rect r = pl::windowRect(win(file.window));
  const pl::Point centre{(r.left + r.right) / 2, (r.top + r.bottom) / 2};

  // Released early: the timer stops and nothing opens.
  pl::test::mouseMove(centre);
  pl::test::mouseDown(1, centre);
  drain();
  EXPECT_TRUE(gxFlyoutTimerRuns());
  // 100 ms is well short of the quarter second. The 500 ms after the release would be long enough
  // for a timer that was still running to open the fly-out.
  pl::test::advanceClock(100);
  drain();
  pl::test::mouseUp(1, centre);
  drain();
  EXPECT_FALSE(gxFlyoutTimerRuns());
  pl::test::advanceClock(500);
  drain();
  EXPECT_EQ(file.flyout_popup, 0u);

  // Held: the fly-out opens at the button's right edge.
  pl::test::mouseDown(1, centre);
  drain();
  // 260 ms is just past the 250 ms limit. The events are then drained so that the elapsed timer is
  // acted on before the popup is looked for.
  pl::test::advanceClock(260);
  drain();
  ASSERT_NE(file.flyout_popup, 0u);
  EXPECT_FALSE(gxFlyoutTimerRuns());
  const pl::Rect popup = pl::windowRect(win(file.flyout_popup));
  EXPECT_EQ(popup.left, r.right);
  EXPECT_EQ(popup.top, r.top);
  pl::test::mouseUp(1, centre);
  drain();
  // The fly-out is closed explicitly, so that the test does not leave its window open.
  tbCloseFlyout();
}

TEST_F(Docking, AToolboxIsSwitchedByItsTitleInAnyCase) {
  const int t = threeButtons("Arcs");
  struct Case {
    int mode;
    int activeBefore;
    int listactive;
    const char* name;
    int status;
    int activeAfter;
  };
  // Each row gives the mode, the state before, listactive, the name, the status and the state
  // after. Status 0 means the toolbox was found, and 1 that no toolbox has the title, which leaves
  // "Arcs" as it was. With listactive 0 the status is 2, yet the toolbox is still switched on.
  const Case cases[] = {
      {kToolboxSwitchOn, 0, 1, "ARCS", 0, 1},   {kToolboxSwitchOff, 1, 1, "arcs", 0, 0},
      {kToolboxSwitchOver, 1, 1, "Arcs", 0, 0}, {kToolboxSwitchOver, 0, 1, "Arcs", 0, 1},
      {kToolboxSwitchOn, 1, 1, "Arcs", 0, 1},   {kToolboxSwitchOn, 0, 0, "Arcs", 2, 1},
      {kToolboxSwitchOn, 0, 1, "Lines", 1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.name) + " mode " + std::to_string(c.mode));
    // The state is set by hand for each row, so no row depends on the one before it.
    box(t).active = static_cast<unsigned char>(c.activeBefore);
    Toolbox_Model.listactive = c.listactive;
    Toolbox_Name_Answer = c.name;
    // -7 is none of the expected statuses, so a call that leaves the status unwritten fails.
    int mode = c.mode, status = -7;
    Toolbox_By_Name(mode, status);
    EXPECT_EQ(status, c.status);
    EXPECT_EQ(box(t).active, c.activeAfter);
  }
}

TEST_F(Docking, HoldingTheToolboxesHoldsTheMenuBarWithoutGreyingIt) {
  gxLoadMainMenu();
  const pl::Menu bar = pl::menuOf(mainWindow());
  ASSERT_NE(bar, pl::kNoMenu);
  const int t = threeButtons();
  // 1 holds the toolboxes and 0 lets them go, the opposite of what the function's name suggests.
  int flag = 1;
  Toolboxes_Enable(flag);
  EXPECT_FALSE(pl::isEnabled(entry(box(t).window)));
  for (int i = 0; i < pl::menuItemCount(bar); ++i) {
    SCOPED_TRACE(i);
    // Both bits are masked and only "disabled" may remain: the entry cannot be chosen but is not
    // drawn grey.
    EXPECT_EQ(pl::menuState(bar, static_cast<unsigned>(i), pl::mf::byPosition) &
                  (pl::mf::disabled | pl::mf::grayed),
              static_cast<int>(pl::mf::disabled));
    // The hold has to reach into the submenus as well. The first entry of each is looked at.
    const pl::Menu sub = pl::subMenu(bar, i);
    ASSERT_NE(sub, pl::kNoMenu);
    EXPECT_TRUE(pl::menuState(sub, 0, pl::mf::byPosition) & pl::mf::disabled);
  }
  // Enabling the toolboxes alone does not undo the hold.
  tbEnableAll();
  EXPECT_FALSE(pl::isEnabled(entry(box(t).window)));
  flag = 0;
  Toolboxes_Enable(flag);
  EXPECT_TRUE(pl::isEnabled(entry(box(t).window)));
  for (int i = 0; i < pl::menuItemCount(bar); ++i) {
    // Letting go has to clear both bits, so no entry stays held or turns grey.
    EXPECT_EQ(pl::menuState(bar, static_cast<unsigned>(i), pl::mf::byPosition) &
                  (pl::mf::disabled | pl::mf::grayed),
              0);
    EXPECT_FALSE(pl::menuState(pl::subMenu(bar, i), 0, pl::mf::byPosition) & pl::mf::disabled);
  }
}

}  // namespace

// Menu bars that KIRN programs build on the main window and their dialogs.
#include "gui/run_time_menus.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gui/control_ids.h"
#include "gui/kirn_procedures.h"
#include "gui/main_window.h"
#include "gui/tests/dialog_fixture.h"
#include "platform/window/menu.h"
#include "platform/window/window.h"

namespace {

// One call of the runner; greyedMeanwhile is the menu's state during the call, which can no longer
// be seen once the item has finished.
struct ProcRun {
  int procedure, argument, greyedMeanwhile;
  bool operator==(const ProcRun&) const = default;
};
std::vector<ProcRun> runs;
// Makes recordRun choose the item chosenUserId from inside a running procedure.
bool chooseAgainWhileRunning = false;
int chosenUserId = 0;

// Takes the place of the real procedure runner. The run is noted before the item is chosen again,
// so a nested run would appear as a second entry.
void recordRun(int procedure, int argument) {
  runs.push_back({procedure, argument, guiKirnMenuGreyed()});
  if (chooseAgainWhileRunning) guiRunKirnMenuItem(chosenUserId);
}

// Adds the standard main menu and the recording runner to the dialog fixture. The run list and the
// switch are globals, so SetUp resets them for each test.
class KirnMenus : public guitest::Dialogs {
 protected:
  void SetUp() override {
    Dialogs::SetUp();
    gxLoadMainMenu();
    drain();
    runs.clear();
    chooseAgainWhileRunning = false;
    guiSetKirnProcRunner(recordRun);
  }
  void TearDown() override {
    // The runner is taken out before the toolkit goes, so no later test calls recordRun by
    // accident.
    guiSetKirnProcRunner(nullptr);
    Dialogs::TearDown();
  }
  // A bar with one popup holding the items, as a program builds it.
  unsigned barWith(unsigned& popup) {
    // The create calls put the new handles into the variables passed to them; the popup's handle
    // goes back to the caller through the reference.
    unsigned bar = 0;
    kirnCreateMenu(bar);
    kirnCreatePopupMenu(popup);
    // The length of the text to use, here all five letters of Tools.
    int n = 5;
    kirnAppendPopup(bar, popup, "Tools", n);
    return bar;
  }
  void addMainItem(unsigned popup, int userId, int procedure, int argument) {
    int n = 4;
    kirnAppendMainItem(popup, userId, "Item", n, procedure, argument);
  }
  // The main window's present menu as the plain number the program's handles are, so the two can
  // be compared.
  unsigned shownMenu() { return static_cast<unsigned>(pl::menuOf(mainWindow())); }
};

// Adds one item more than the limit, both to the main menu and to a dialog's. The extra one must
// be missing from the program's own list as well as from the menu, so that the two stay in step.
TEST_F(KirnMenus, MenusHoldAtMostAHundredItems) {
  unsigned popup = 0;
  unsigned bar = barWith(popup);
  for (int i = 0; i < kKirnMenuItemLimit + 1; ++i) addMainItem(popup, i, 1, 0);
  EXPECT_EQ(Kirn_Menus.count, kKirnMenuItemLimit);
  EXPECT_EQ(pl::menuItemCount(pl::Menu{popup}), kKirnMenuItemLimit);

  int row = modal();
  unsigned dialogBar = 0;
  kirnCreateMenu(dialogBar);
  for (int i = 0; i < kKirnMenuItemLimit + 1; ++i) {
    int n = 1;
    kirnAppendDialogItem(row, dialogBar, i, "x", n);
  }
  EXPECT_EQ(yv::dialogRow(row)->menuItems.size(), static_cast<std::size_t>(kKirnMenuItemLimit));
  EXPECT_EQ(pl::menuItemCount(pl::Menu{dialogBar}), kKirnMenuItemLimit);
  // This bar was never set on the main window, so the test destroys it itself.
  pl::destroyMenu(pl::Menu{bar});
}

// The length cuts the text but never extends it: 4 of "Open file" shows Open, 10 of "Open" shows
// Open, and zero or a negative length shows nothing. A text of 300 letters stops at
// kKirnTextLimit.
TEST_F(KirnMenus, TextsAreCutInACopyAndTheProgramsTextStaysWhole) {
  struct Case {
    std::string text;
    int n;
    std::string shown;
  };
  const std::string longText(300, 'w');
  const Case cases[] = {
      {"Open file", 4, "Open"},
      {"Open", 10, "Open"},
      {"Open", 0, ""},
      {"Open", -3, ""},
      {longText, 300, longText.substr(0, kKirnTextLimit)},
  };
  for (const Case& c : cases) {
    unsigned menu = 0;
    kirnCreatePopupMenu(menu);
    std::string buffer = c.text;
    int n = c.n, userId = 7;
    int procedure = 1, argument = 0;
    kirnAppendMainItem(menu, userId, buffer.c_str(), n, procedure, argument);
    EXPECT_EQ(pl::menuString(pl::Menu{menu}, 0, pl::mf::byPosition), c.shown) << c.n;
    EXPECT_EQ(buffer, c.text) << "the program's text was changed";
    // Drops the item's record before its menu is destroyed, so each case starts with an empty
    // list.
    kirnClearMainItems();
    pl::destroyMenu(pl::Menu{menu});
  }
}

// A command leads to the item's user id and from there to the first item with that id. Here the
// second item is chosen, but both have user id 5, so procedure 21 runs with 300 and not 22 with
// 400.
TEST_F(KirnMenus, AChosenItemRunsTheFirstMatchingProcedureWithTheBarGreyed) {
  unsigned popup = 0;
  unsigned bar = barWith(popup);
  addMainItem(popup, 5, 21, 300);
  addMainItem(popup, 5, 22, 400);  // the same user id: the first one wins
  kirnSetMainMenu(bar);
  // Index 1 is the second item added, the one whose own procedure must not run.
  int id = Kirn_Menus.items[1].commandId;

  pl::sendMessage(mainWindow(), pl::msg::command, static_cast<pl::WParam>(id), 0);

  // The closing 1 says the bar was greyed during the run; the next two checks say it is usable
  // again afterwards.
  EXPECT_EQ(runs, (std::vector<ProcRun>{{21, 300, 1}}));
  EXPECT_EQ(guiKirnMenuGreyed(), 0);
  EXPECT_EQ(pl::menuState(pl::Menu{bar}, 0, pl::mf::byPosition) & pl::mf::grayed, 0);
}

// The runner chooses item 8 again while item 8 is running. Were that second choice obeyed, each
// run would start another without end; the single entry shows it was dropped.
TEST_F(KirnMenus, AnItemChosenWhileAProcedureRunsDoesNothing) {
  unsigned popup = 0;
  unsigned bar = barWith(popup);
  addMainItem(popup, 8, 3, 1);
  kirnSetMainMenu(bar);
  chooseAgainWhileRunning = true;
  chosenUserId = 8;

  guiRunKirnMenuItem(8);

  EXPECT_EQ(runs.size(), 1u);
}

TEST_F(KirnMenus, TheMenuBarGreysAndComesBackByPosition) {
  unsigned popup = 0;
  unsigned bar = barWith(popup);
  kirnSetMainMenu(bar);
  struct Step {
    int flag, greyed;
  };
  // Each flag is given twice, 0 to grey and 1 to bring back, so repeating a call must not turn the
  // state round.
  for (Step s : {Step{0, 1}, Step{0, 1}, Step{1, 0}, Step{1, 0}}) {
    kirnEnableMainMenu(s.flag);
    EXPECT_EQ(guiKirnMenuGreyed(), s.greyed) << s.flag;
    int state = pl::menuState(pl::Menu{bar}, 0, pl::mf::byPosition);
    EXPECT_EQ((state & pl::mf::grayed) != 0, s.greyed == 1) << s.flag;
  }
}

// A handle of 0 takes the program's bar away and destroys it. What follows depends on
// gxShowMainMenu: after 1 the standard menu returns, after 0 the window has no menu.
TEST_F(KirnMenus, SettingNoBarBringsBackTheStandardOneUnlessTheMainMenuIsOff) {
  struct Case {
    int mainMenuShown;
    bool standardShown;
  };
  for (Case c : {Case{1, true}, Case{0, false}}) {
    unsigned popup = 0;
    unsigned bar = barWith(popup);
    gxShowMainMenu(c.mainMenuShown);
    kirnSetMainMenu(bar);
    EXPECT_EQ(shownMenu(), bar);
    EXPECT_EQ(guiKirnMenuExists(), 1);

    unsigned none = 0;
    kirnSetMainMenu(none);
    EXPECT_EQ(guiKirnMenuExists(), 0);
    EXPECT_FALSE(pl::isMenu(pl::Menu{bar})) << "the program's bar is destroyed";
    EXPECT_EQ(shownMenu(), c.standardShown ? gxMainMenu() : 0u) << c.mainMenuShown;
  }
}

// The row owns the bar it was given: setting a second one destroys the first, so a program must
// not use the old handle afterwards.
TEST_F(KirnMenus, ANewDialogBarReplacesAndDestroysTheOldOne) {
  int row = modal();
  unsigned first = 0, second = 0;
  kirnCreateMenu(first);
  kirnCreateMenu(second);
  kirnSetDialogMenu(row, first);
  kirnSetDialogMenu(row, second);
  EXPECT_FALSE(pl::isMenu(pl::Menu{first}));
  EXPECT_EQ(static_cast<unsigned>(pl::menuOf(dialogWindow(row))), second);
  EXPECT_EQ(yv::dialogRow(row)->menu, second);
}

TEST_F(KirnMenus, UnknownRowsAndMenuHandlesChangeNothing) {
  // Noted first, so the end of the test can show that a bad handle did not replace the standard
  // menu.
  unsigned standard = shownMenu();
  unsigned bogus = 0x7FFF1234u;
  int badRow = 57, userId = 1, n = 3, procedure = 1, argument = 0;
  kirnAppendMainItem(bogus, userId, "abc", n, procedure, argument);
  EXPECT_EQ(Kirn_Menus.count, 0);

  unsigned menu = 0;
  kirnCreateMenu(menu);
  // The menu is real here and the row is not; in the two calls after the clearing it is the popup
  // or menu handle that is bad. Either way the real menu must stay empty.
  kirnAppendDialogItem(badRow, menu, userId, "abc", n);
  kirnSetDialogMenu(badRow, menu);
  kirnClearDialogItems(badRow);
  kirnAppendPopup(menu, bogus, "abc", n);
  kirnAppendSeparator(bogus);
  EXPECT_EQ(pl::menuItemCount(pl::Menu{menu}), 0);

  kirnSetMainMenu(bogus);
  EXPECT_EQ(shownMenu(), standard);
  EXPECT_EQ(guiKirnMenuExists(), 0);
  guiRunKirnMenuItem(userId);  // no such item
  EXPECT_TRUE(runs.empty());
  pl::destroyMenu(pl::Menu{menu});
}

// Menu items and dialog controls draw their ids from the same numbers. An item's id must stay
// taken even when the last dialog closes, or a new button could get it and a click would be
// mistaken for the menu item.
TEST_F(KirnMenus, MenuItemsKeepTheirIdsAfterTheLastDialogUntilCleared) {
  unsigned popup = 0;
  unsigned bar = barWith(popup);
  addMainItem(popup, 42, 1, 0);
  int itemId = Kirn_Menus.items[0].commandId;

  int row = modal();
  GxHandle button = dlgPushButton(row, "A", 0, 1, 0, 0, 30, 12);
  EXPECT_NE(pl::idOf(window(button)), itemId);
  dlgDestroy(row);
  // The id still leads to the user id 42 although no dialog is left.
  EXPECT_EQ(gxControlValue(itemId), 42);

  row = modal();
  button = dlgPushButton(row, "B", 0, 1, 0, 0, 30, 12);
  EXPECT_NE(pl::idOf(window(button)), itemId) << "a new control aliases the menu item";
  dlgDestroy(row);

  kirnClearMainItems();
  // Clearing the items is what ends the link: the id now gives -1.
  EXPECT_EQ(gxControlValue(itemId), -1);
  pl::destroyMenu(pl::Menu{bar});
}

// A dialog's items are released by kirnClearDialogItems while the dialog is still open: the id
// gives 9 before and -1 after, and the row's list is empty.
TEST_F(KirnMenus, DialogItemsGiveTheirIdsBackWhenCleared) {
  int row = modal();
  unsigned menu = 0;
  kirnCreateMenu(menu);
  int userId = 9, n = 1;
  kirnAppendDialogItem(row, menu, userId, "x", n);
  // Copied out first, because clearing removes the entry it is read from.
  int id = yv::dialogRow(row)->menuItems[0].commandId;
  EXPECT_EQ(gxControlValue(id), 9);
  kirnClearDialogItems(row);
  EXPECT_EQ(gxControlValue(id), -1);
  EXPECT_TRUE(yv::dialogRow(row)->menuItems.empty());
}

}  // namespace

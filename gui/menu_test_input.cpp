/*
 * Looks up the main window's menu again on each call and clicks or reads it through the window
 * layer, so nothing is kept between calls. Single items are addressed by command id, the bar's own
 * entries by position. mainMenuCommand turns a visible title and text into the command id that
 * chooseMainMenuItem, mainMenuItemOffered and mainMenuItemText take.
 */
#include "gui/menu_test_input.h"

#include "gui/main_window.h"
#include "gui/toolkit_handles.h"
#include "gui/window_table.h"
#include "platform/window/menu.h"
#include "platform/window/test.h"
#include "platform/window/window.h"

namespace yv::test {

bool chooseMainMenuItem(int command) {
  return pl::test::chooseMenuItem(yv::entryWindow(kMainWindowIndex), command);
}

int mainMenuItemOffered(int command) {
  const pl::Menu bar = pl::menuOf(yv::entryWindow(kMainWindowIndex));
  const int state = pl::menuState(bar, static_cast<unsigned>(command), pl::mf::byCommand);
  // Absence has to be tested first: -1 has every bit set, so the mask below would report a missing
  // item as greyed.
  if (state < 0) return -1;
  return (state & pl::mf::grayed) == 0 ? 1 : 0;
}

int mainMenuBarGreyed() {
  const pl::Menu bar = pl::menuOf(yv::entryWindow(kMainWindowIndex));
  return (pl::menuState(bar, 0, pl::mf::byPosition) & pl::mf::grayed) != 0 ? 1 : 0;
}

std::string mainMenuItemText(int command) {
  const pl::Menu bar = pl::menuOf(yv::entryWindow(kMainWindowIndex));
  if (pl::menuState(bar, static_cast<unsigned>(command), pl::mf::byCommand) < 0) return {};
  return pl::menuString(bar, static_cast<unsigned>(command), pl::mf::byCommand);
}

std::vector<std::string> mainMenuBarTitles() {
  const pl::Menu bar = pl::menuOf(yv::entryWindow(kMainWindowIndex));
  std::vector<std::string> titles;
  for (int i = 0; i < pl::menuItemCount(bar); ++i)
    titles.push_back(pl::menuString(bar, static_cast<unsigned>(i), pl::mf::byPosition));
  return titles;
}

int mainMenuCommand(const std::string& title, const std::string& item) {
  const pl::Menu bar = pl::menuOf(yv::entryWindow(kMainWindowIndex));
  for (int i = 0; i < pl::menuItemCount(bar); ++i) {
    // Titles must match exactly. A menu with the right title but without the item does not end the
    // search.
    if (pl::menuString(bar, static_cast<unsigned>(i), pl::mf::byPosition) != title) continue;
    const pl::Menu menu = pl::subMenu(bar, i);
    for (int j = 0; j < pl::menuItemCount(menu); ++j)
      if (pl::menuString(menu, static_cast<unsigned>(j), pl::mf::byPosition) == item)
        return pl::menuItemId(menu, j);
  }
  return -1;
}

}  // namespace yv::test

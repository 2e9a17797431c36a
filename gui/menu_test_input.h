#pragma once
// Menu input for tests of the running program, as the user would give it:
// an item of the main window's menu bar clicked, and what the bar offers.
#include <string>
#include <vector>

namespace yv::test {
// A click on the item of the main window's menu bar: true when the item is
// offered and its command was posted, false when it is greyed or absent.
bool chooseMainMenuItem(int command);
// 1 when the main window's menu bar offers the item, 0 when it is greyed,
// -1 when there is no such item.
int mainMenuItemOffered(int command);
// 1 when the first menu of the main window's bar is greyed (the bar greyed
// as a whole), 0 when it is offered.
int mainMenuBarGreyed();
// The text the main window's menu bar shows for the item; empty when there
// is no such item.
std::string mainMenuItemText(int command);
// The titles of the main window's menu bar, left to right.
std::vector<std::string> mainMenuBarTitles();
// The command of the item with the text in the bar's menu with the title;
// -1 when the bar has no such menu or item.
int mainMenuCommand(const std::string& title, const std::string& item);
}  // namespace yv::test

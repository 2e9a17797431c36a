// Run-time menu bars of KIRN programs on the main window and their dialogs.
#include "gui/run_time_menus.h"

#include <cstdint>
#include <cstring>
#include <string>

#include "base/engine_reset.h"
#include "gui/control_ids.h"
#include "gui/dlg_table.h"
#include "gui/kirn_procedures.h"
#include "gui/main_window.h"
#include "gui/toolkit_handles.h"
#include "gui/window_table.h"
#include "platform/window/menu.h"
#include "platform/window/window.h"

// Shared state of the main window's program menu: kirnBar is its bar, 0 for none, the first count
// items tie user ids to command ids and procedures, and disabled is 1 while the bar is greyed.
YV_ENGINE_RECORD(Kirn_Menu_State, Kirn_Menus);

// The text need not end in a zero byte: at most n characters, capped at kKirnTextLimit, are
// searched for one. "File" followed by a zero byte gives four characters with n = 10 and "Fi" with
// n = 2. A null text or an n of 0 or less gives an empty string.
std::string kirnCutText(const char* text, int n) {
  if (!text || n <= 0) return {};
  std::size_t limit = static_cast<std::size_t>(n < kKirnTextLimit ? n : kKirnTextLimit);
  const void* end = std::memchr(text, '\0', limit);
  std::size_t length = end ? static_cast<std::size_t>(static_cast<const char*>(end) - text) : limit;
  return std::string(text, length);
}

namespace {

pl::Menu toMenu(unsigned handle) { return pl::Menu{handle}; }
bool isLiveMenu(unsigned handle) { return handle != 0 && pl::isMenu(toMenu(handle)); }

pl::Window mainWindow() { return yv::entryWindow(kMainWindowIndex); }

void appendItem(unsigned menu, int commandId, const char* text) {
  pl::appendMenu(toMenu(menu), pl::mf::string, static_cast<std::uintptr_t>(commandId),
                 text ? text : "");
}

}  // namespace

// ---- the entries the interpreter calls

void kirnCreateMenu(unsigned& menu) { menu = static_cast<unsigned>(pl::createMenu()); }

void kirnCreatePopupMenu(unsigned& menu) { menu = static_cast<unsigned>(pl::createPopupMenu()); }

void kirnAppendPopup(unsigned& menu, unsigned& popup, const char* text, int& n) {
  dlgAppendPopup(menu, popup, kirnCutText(text, n).c_str());
}

void kirnAppendDialogItem(int& row, unsigned& menu, int& userId, const char* text, int& n) {
  dlgAppendDialogItem(row, menu, userId, kirnCutText(text, n).c_str());
}

void kirnAppendMainItem(unsigned& menu, int& userId, const char* text, int& n, int& procedure,
                        int& argument) {
  dlgAppendMainItem(menu, userId, kirnCutText(text, n).c_str(), procedure, argument);
}

void kirnAppendSeparator(unsigned& menu) {
  if (isLiveMenu(menu)) pl::appendMenu(toMenu(menu), pl::mf::separator, 0, "");
}

void kirnSetDialogMenu(int& row, unsigned& menu) {
  Dlg_Row* r = yv::dialogRow(row);
  // Menu 0 is allowed and takes the dialog's menu off; a handle that is no longer a menu changes
  // nothing.
  if (!r || (menu != 0 && !isLiveMenu(menu))) return;
  pl::Window w = yv::entryWindow(r->window);
  // The old menu is taken off the window before it is destroyed, so the window never holds a dead
  // handle. Setting the same menu again must not destroy it.
  if (r->menu != 0 && r->menu != menu) {
    pl::setMenu(w, pl::kNoMenu);
    pl::destroyMenu(toMenu(r->menu));
  }
  pl::setMenu(w, toMenu(menu));
  r->menu = menu;
}

void kirnSetMainMenu(unsigned& menu) {
  if (menu != 0 && !isLiveMenu(menu)) return;
  pl::Window main = mainWindow();
  unsigned shown = static_cast<unsigned>(pl::menuOf(main));
  // Only a program's bar that is still on the window is destroyed; the program's own main menu
  // fails this test and survives to be shown again.
  if (Kirn_Menus.kirnBar != 0 && shown == Kirn_Menus.kirnBar && shown != menu) {
    pl::setMenu(main, pl::kNoMenu);
    pl::destroyMenu(toMenu(shown));
  }
  Kirn_Menus.kirnBar = menu;
  // Menu 0 brings back the main menu, or no bar at all when the main menu is not to be shown.
  unsigned bar = menu != 0 ? menu : gxMainMenu();
  if (menu == 0 && !gxMainMenuShown()) bar = 0;
  pl::setMenu(main, toMenu(bar));
  pl::drawMenuBar(main);
  pl::updateWindow(main);
}

void kirnEnableMainMenu(int& flag) {
  int disabled = flag == 0 ? 1 : 0;
  if (Kirn_Menus.disabled == disabled) return;
  // With no live bar there is nothing to grey, and the flag is cleared so that it cannot block
  // later items. This matters when a procedure removes the bar while it runs.
  if (!isLiveMenu(Kirn_Menus.kirnBar)) {
    Kirn_Menus.disabled = 0;
    return;
  }
  pl::Menu bar = toMenu(Kirn_Menus.kirnBar);
  unsigned state = disabled ? pl::mf::grayed : pl::mf::enabled;
  int count = pl::menuItemCount(bar);
  for (int i = 0; i < count; ++i)
    pl::enableMenuItem(bar, static_cast<unsigned>(i), pl::mf::byPosition | state);
  pl::drawMenuBar(mainWindow());
  Kirn_Menus.disabled = disabled;
}

void kirnClearMainItems() { dlgClearMainItems(); }

void kirnClearDialogItems(int& row) { dlgClearDialogItems(row); }

// ---- the dialog layer's side

void dlgAppendPopup(unsigned menu, unsigned popup, const char* text) {
  // A menu may not be appended to itself, which would make a loop.
  if (!isLiveMenu(menu) || !isLiveMenu(popup) || menu == popup) return;
  pl::appendMenu(toMenu(menu), pl::mf::popup, static_cast<std::uintptr_t>(popup), text ? text : "");
}

void dlgAppendDialogItem(int row, unsigned menu, int userId, const char* text) {
  Dlg_Row* r = yv::dialogRow(row);
  if (!r || !isLiveMenu(menu)) return;
  // Checked before an id is allocated, so an item over the limit is dropped without using up a
  // command id.
  if (static_cast<int>(r->menuItems.size()) >= kKirnMenuItemLimit) return;
  int commandId = gxAllocMenuId(userId);
  r->menuItems.push_back({userId, commandId});
  appendItem(menu, commandId, text);
}

void dlgAppendMainItem(unsigned menu, int userId, const char* text, int procedure, int argument) {
  if (!isLiveMenu(menu) || Kirn_Menus.count >= kKirnMenuItemLimit) return;
  int commandId = gxAllocMenuId(userId);
  Kirn_Menus.items[Kirn_Menus.count++] = {userId, commandId, procedure, argument};
  appendItem(menu, commandId, text);
}

void dlgClearMainItems() {
  // Only the ids and the table entries go; the items already in the menu are not removed.
  for (int i = 0; i < Kirn_Menus.count; ++i) gxFreeControlId(Kirn_Menus.items[i].commandId);
  Kirn_Menus.count = 0;
}

void dlgClearDialogItems(int row) {
  Dlg_Row* r = yv::dialogRow(row);
  if (!r) return;
  for (const Dlg_Menu_Item& item : r->menuItems) gxFreeControlId(item.commandId);
  r->menuItems.clear();
}

// ---- the main window's side

int guiKirnMenuExists() { return Kirn_Menus.kirnBar != 0 ? 1 : 0; }

int guiKirnMenuGreyed() { return Kirn_Menus.disabled; }

unsigned guiKirnMenuHandle() { return Kirn_Menus.kirnBar; }

// The value is a user id, not a command id; if several items share it, the first one added runs.
void guiRunKirnMenuItem(int value) {
  if (Kirn_Menus.disabled) return;
  for (int i = 0; i < Kirn_Menus.count; ++i) {
    // A copy, because the procedure may clear or refill the table while it runs.
    Kirn_Main_Item item = Kirn_Menus.items[i];
    if (item.userId != value) continue;
    int off = 0, on = 1;
    // Greying a live bar also sets the disabled flag, so choosing another item while the procedure
    // runs returns at the top of this function.
    kirnEnableMainMenu(off);
    Run_Kirn_Proc(item.procedure, item.argument);
    kirnEnableMainMenu(on);
    return;
  }
}

// Menus (bars and pop-ups built at run time, tracked pop-ups) and
// accelerator tables.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/window/types.h"

namespace pl {

// Item flags. An item is named by its command id (byCommand, searching
// sub-menus too) or by its position (byPosition).
namespace mf {
inline constexpr unsigned string = 0x0000;
inline constexpr unsigned enabled = 0x0000;
inline constexpr unsigned grayed = 0x0001;
inline constexpr unsigned disabled = 0x0002;
inline constexpr unsigned unchecked = 0x0000;
inline constexpr unsigned checked = 0x0008;
inline constexpr unsigned popup = 0x0010;  // the id is a Menu
inline constexpr unsigned byCommand = 0x0000;
inline constexpr unsigned byPosition = 0x0400;
inline constexpr unsigned separator = 0x0800;
}  // namespace mf

Menu createMenu();  // a menu bar
Menu createPopupMenu();
// Destroys the menu and its sub-menus; false for an unknown menu.
bool destroyMenu(Menu m);
bool isMenu(Menu m);

bool appendMenu(Menu m, unsigned flags, std::uintptr_t idOrMenu, std::string_view text);
// Inserts before the item named by item (by command or position per flags);
// a position past the end appends.
bool insertMenu(Menu m, unsigned item, unsigned flags, std::uintptr_t idOrMenu,
                std::string_view text);
bool modifyMenu(Menu m, unsigned item, unsigned flags, std::uintptr_t idOrMenu,
                std::string_view text);
// Takes an item out; a sub-menu is kept (remove) or destroyed (delete).
bool removeMenu(Menu m, unsigned item, unsigned flags);
bool deleteMenu(Menu m, unsigned item, unsigned flags);

// Previous state (mf::grayed | mf::disabled) or -1 when there is no such item.
int enableMenuItem(Menu m, unsigned item, unsigned flags);
// Previous mf::checked or -1.
int checkMenuItem(Menu m, unsigned item, unsigned flags);
// The item's flags (mf::popup for a sub-menu) or -1.
int menuState(Menu m, unsigned item, unsigned flags);
int menuItemCount(Menu m);             // -1 for an unknown menu
int menuItemId(Menu m, int position);  // -1 for a sub-menu, a separator or none
Menu subMenu(Menu m, int position);
std::string menuString(Menu m, unsigned item, unsigned flags);
// The bar is drawn again after it changed (the bar shows item states).
void drawMenuBar(Window w);
// Where an item of the window's menu bar is drawn, on the screen; an empty
// rectangle when the window has no bar or no such item.
Rect menuBarItemRect(Window w, int position);

// Tracked pop-ups.
namespace tpm {
inline constexpr unsigned leftAlign = 0x0000;
inline constexpr unsigned centreAlign = 0x0004;
inline constexpr unsigned rightAlign = 0x0008;
inline constexpr unsigned returnCommand = 0x0100;
}  // namespace tpm
// Shows the pop-up at a screen point for the owner and tracks it until an
// item is chosen or it is dismissed. With tpm::returnCommand the chosen id is
// returned (0 dismissed); otherwise msg::command is posted to the owner and
// the result is 1 when an item was chosen.
int trackPopupMenu(Menu m, unsigned flags, int x, int y, Window owner);

// Menus registered by name at start; loadMenu builds a fresh one each time.
void registerMenuResource(std::string_view name, std::function<Menu()> build);
Menu loadMenu(std::string_view name);  // kNoMenu when unknown

// Accelerator tables.
namespace fv {
inline constexpr unsigned virtualKey = 0x01;  // key is a key code, else a character
inline constexpr unsigned shift = 0x04;
inline constexpr unsigned control = 0x08;
inline constexpr unsigned alt = 0x10;
}  // namespace fv
struct Accelerator {
  unsigned flags = fv::virtualKey;
  int key = 0;
  int command = 0;
};
Accelerators createAcceleratorTable(const std::vector<Accelerator>& entries);
bool destroyAcceleratorTable(Accelerators a);
void registerAcceleratorResource(std::string_view name, const std::vector<Accelerator>& entries);
Accelerators loadAccelerators(std::string_view name);  // the same table each time
// A key message that matches an entry is taken: msg::command (source 1) is
// sent to the window, unless the command is a greyed item of its menu bar.
bool translateAccelerator(Window w, Accelerators a, const Message& m);

}  // namespace pl

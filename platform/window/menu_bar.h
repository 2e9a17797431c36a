// Drawn menus: the menu bar above a top-level window's client area, the
// drop-down and pop-up menus, and tracking them with mouse and keyboard.
// Internal to the window system.
#pragma once

#include <vector>

#include "platform/window/menu.h"
#include "platform/window/state.h"

namespace pl::detail {

// The bar and the client area composed, as the display shows them.
Surface composeShown(Window top);
// The menu bar of a top-level window drawn width pixels wide; empty when it
// has none.
Surface menuBarImage(Window top, int width);
// Item rectangles of a bar drawn width pixels wide (bar coordinates).
std::vector<Rect> menuBarItemRects(Menu bar, int width);
// The bar item at a screen point of the window, -1 none.
int menuBarItemAt(Window w, Point screen);

// Tracks the window's menu bar: opened at item index (-1: the bar is
// highlighted and waits for keys), by the mouse or the keyboard. Returns when
// an item was chosen (msg::command posted) or the menu was dismissed.
void trackMenuBar(Window w, int index, bool byMouse);
// The item of a bar or pop-up whose mnemonic is key (upper case), -1 none.
int menuMnemonic(Menu m, char key);
// Tracks a pop-up at a screen point; the chosen command or 0.
int trackPopupInteractively(Menu m, Point at, Window owner);
// Whether menus are tracked on screen (a display shows windows, or a test
// asked for it) rather than answered from the test queue.
bool menusTrackedOnScreen();

}  // namespace pl::detail

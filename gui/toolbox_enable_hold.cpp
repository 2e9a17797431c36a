// The bars' selectors and the main menu bar held with the toolboxes.
#include "gui/toolbox_enable_hold.h"

#include "gui/dlg_table.h"
#include "gui/dlg_values.h"
#include "gui/main_layout.h"
#include "gui/status_box.h"
#include "gui/toolkit_handles.h"
#include "gui/window_table.h"
#include "platform/window/menu.h"
#include "platform/window/window.h"

namespace {

// Switches the bars' selectors and the main menu between held and usable in one call. Selectors
// are looked up through the dialog row of their bar's window, menu items by position; a bar,
// control or menu that is not there is passed over.
constexpr int kSelectorIds[] = {kLayerListId, kPenPickerId, kLineWidthPickerId};

void holdSelectorsOf(int window, bool hold) {
  if (window <= 0) return;
  const int row = dlgRowOfWindow(window);
  if (row < 0) return;
  for (int id : kSelectorIds) {
    GxHandle* control = dlgControlWindowField(row, id);
    if (control && *control) pl::enableWindow(yv::toWindow(*control), !hold);
  }
}

}  // namespace

void gxHoldBarsAndMenu(int hold) {
  const bool on = hold != 0;
  if (Main_Layout.menuToolbar.created) holdSelectorsOf(Main_Layout.menuToolbar.index, on);
  if (Main_Layout.statusBox.created) holdSelectorsOf(guiStatusBoxWindow(), on);
  if (!hwndMain) return;
  const pl::Window main = yv::toWindow(hwndMain);
  const pl::Menu bar = pl::menuOf(main);
  if (bar == pl::kNoMenu) return;
  const unsigned state = pl::mf::byPosition | (on ? pl::mf::disabled : pl::mf::enabled);
  const int count = pl::menuItemCount(bar);
  // Positions count from 0: a bar of 9 items stops after 8, one of 20 after 14.
  for (int i = 0; i < count && i < kHeldTopMenuItems; ++i) {
    pl::enableMenuItem(bar, static_cast<unsigned>(i), state);
    const pl::Menu sub = pl::subMenu(bar, i);
    if (sub != pl::kNoMenu) pl::enableMenuItem(sub, 0, state);
  }
  // Changing an item's state does not repaint the bar, so it is redrawn once after the loop.
  pl::drawMenuBar(main);
}

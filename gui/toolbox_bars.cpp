// The side toolbar's and the menu toolbar's toolboxes, docked into their bars.
#include "gui/toolbox_bars.h"

#include <functional>
#include <vector>

#include "gui/window_table.h"
#include "shell/toolbox_model.h"

namespace {

struct Bar_Toolbox {
  const char* title;
  int toolbox = -1;
  int window = 0;  // the docked window it had, to know it is still the same
};
Bar_Toolbox g_side{kSideToolboxTitle}, g_menu{kMenuToolboxTitle};

// The toolbox model may have been freed and filled again since the bar was
// docked: only the same docked toolbox in the same window counts.
bool stillThere(const Bar_Toolbox& b) {
  const Toolbox* t = yv::toolboxInUse(b.toolbox);
  return t && !t->floating && t->window == b.window && t->title && *t->title == b.title;
}

void remove(Bar_Toolbox& b) {
  if (stillThere(b)) tbDeleteToolbox(b.toolbox);
  b.toolbox = -1;
  b.window = 0;
}

// A docked toolbox of the bar: created, its buttons in one column (or row),
// then docked.
void dock(Bar_Toolbox& b, const char* title, int barIndex,
          const std::vector<Toolbox_Button_Spec>& buttons, int x, int orientation,
          const std::function<void(int)>& flyouts = {}) {
  remove(b);
  if (!gxWindowInUse(barIndex)) return;
  const int t = tbNewToolbox(title, 0, 0, 2);
  tbAddButtons(t, buttons.data(), static_cast<int>(buttons.size()), 0, 0);
  if (flyouts) flyouts(t);
  tbDock(barIndex, t, x, 0, orientation);
  b.toolbox = t;
  const Toolbox* box = yv::toolboxInUse(t);
  b.window = box ? box->window : 0;
}

}  // namespace

void guiDockSideToolbox(int barIndex, int mode, int zuvaRidiv) {
  const yv::Side_Button* side = nullptr;
  const int n = yv::sideToolbarButtons(mode, zuvaRidiv, side);
  std::vector<Toolbox_Button_Spec> buttons;
  for (int i = 0; i < n; ++i) buttons.push_back({side[i].name, tbFindCommand(side[i].name), 0, i});
  // Each fly-out opens as one row.
  dock(g_side, kSideToolboxTitle, barIndex, buttons, 0, kDockVertical, [&](int t) {
    for (int i = 0; i < n; ++i)
      if (side[i].flyoutCount > 0)
        tbSetFlyout(t, i, side[i].flyout, side[i].flyoutCount, side[i].flyoutCount, 1);
  });
}

void guiDockMenuToolbox(int barIndex, int x, int statusLine1) {
  const char* const* names = nullptr;
  const int n = yv::menuToolbarButtons(statusLine1, names);
  std::vector<Toolbox_Button_Spec> buttons;
  for (int i = 0; i < n; ++i) buttons.push_back({names[i], tbFindCommand(names[i]), i, 0});
  dock(g_menu, kMenuToolboxTitle, barIndex, buttons, x, kDockHorizontal);
}

void guiFitBarToolboxes() {
  if (stillThere(g_side)) tbFitDocked(g_side.toolbox);
  if (stillThere(g_menu)) tbFitDocked(g_menu.toolbox);
}

void guiRemoveSideToolbox() { remove(g_side); }
void guiRemoveMenuToolbox() { remove(g_menu); }

int guiSideToolbox() { return stillThere(g_side) ? g_side.toolbox : -1; }
int guiMenuToolbox() { return stillThere(g_menu) ? g_menu.toolbox : -1; }

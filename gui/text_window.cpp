#include "gui/text_window.h"

#include <algorithm>

#include "base/engine_reset.h"
#include "gui/bar_rows.h"
#include "gui/dlg_table.h"
#include "gui/dlg_values.h"
#include "gui/dlg_widgets.h"
#include "gui/gui_fonts.h"
#include "gui/main_layout.h"
#include "gui/main_window.h"
#include "gui/toolkit_handles.h"
#include "platform/window/window.h"
#include "gui/text_window_state.h"

namespace {

constexpr int kListHeightUnits = 30;
int g_row = -1;  // the dialog row of the text window's list

// A reset empties the dialog table, and the row with it.
void forgetTextWindowRow() { g_row = -1; }
YV_ENGINE_RESET_HOOK(forgetTextWindowRow);

int widthUnits(int pixels) {
  const Dlg_Row* r = yv::dialogRow(g_row);
  if (!r || r->baseX <= 0) return 1;
  return std::max(pixels * r->divisorX / r->baseX, 1);
}

Dlg_List_Box* list() {
  Dlg_Row* r = yv::dialogRow(g_row);
  if (!r) return nullptr;
  for (Dlg_List_Box& l : r->listBoxes)
    if (l.id == kTextWindowListId) return &l;
  return nullptr;
}

}  // namespace

void guiFillTextWindow() {
  if (g_row >= 0 || !guiTextWindowCreated()) return;
  g_row = yv::attachBarRow(Main_Layout.textWindow.index, kTextWindowFont);
  if (g_row < 0) return;
  // A plain system list box (negative id): the lines are ordinary texts.
  dlgListBox(g_row, 0, -kTextWindowListId, 0, 0, widthUnits(Main_Layout.textWindow.width),
             kListHeightUnits);
}

void guiClearTextWindow() {
  if (g_row >= 0) dlgDetach(g_row);
  g_row = -1;
}

void guiFitTextWindowList(int width) {
  if (!list()) return;
  dlgMoveControl(g_row, kDlgList, kTextWindowListId, 0, 0, widthUnits(width), kListHeightUnits);
}

void guiTextWindowAdd(const char* text) {
  if (!list()) return;
  dlgListAdd(g_row, kTextWindowListId, text ? text : "", 1);
  dlgListSelect(g_row, kTextWindowListId, yv::textWindowLineCount() - 1);
}

void guiPaintTextWindowNow() {
  if (const GxHandle list = guiTextWindowListHandle(); list != 0)
    pl::updateWindowOncePerFrame(yv::toWindow(list));
}

GxHandle guiTextWindowListHandle() {
  const GxHandle* field = g_row >= 0 ? dlgControlWindowField(g_row, kTextWindowListId) : nullptr;
  return field ? *field : 0;
}

int guiTextWindowVisible() {
  // A run without a main window on screen (batch and engine runs, a main
  // window kept hidden) has no layout: it answers as the default layout
  // would, so messages keep going to the line log instead of opening a
  // message window nobody sees.
  if (!gxWindowInUse(kMainWindowIndex) ||
      !pl::isVisible(yv::toWindow(gxWindowHandle(kMainWindowIndex))))
    return 1;
  return guiTextWindowCreated() && guiTextWindowShown() ? 1 : 0;
}

namespace yv {
int textWindowLineCount() {
  const Dlg_List_Box* l = list();
  return l ? l->itemCount : 0;
}
int textWindowSelection() { return list() ? dlgListSelection(g_row, kTextWindowListId) : -1; }
}  // namespace yv

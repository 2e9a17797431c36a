// The layer list and the two pickers of status line 1: their entries, their
// enabled state and their drop-down lists.
#include <string>

#include "console/messages.h"
#include "database/layers.h"
#include "gui/dlg_values.h"
#include "gui/main_layout.h"
#include "gui/status_line1.h"
#include "gui/status_panes.h"
#include "gui/toolbar.h"
#include "gui/toolbox_enable_hold.h"
#include "gui/toolkit_handles.h"
#include "platform/window/window.h"

namespace {
// Catalogue texts of the layers in list order start after this number.
constexpr int kLayerTextBase = 10000;
constexpr const char* kUnnamedLayerMark = "(-)";
constexpr const char* kUnnamedLayerText = "BASIC";

constexpr const char* kWidthTexts[kLineWidthEntries] = {
    "0.13", "0.18", "0.25", "0.35", "0.5", "0.7", "1.0", "1.5", "2.0", "3.0", "4.0", "Cons."};

struct List_Control {
  int kind;
  int id;
};
constexpr List_Control kLists[] = {{kDlgCombo, kLayerListId},
                                   {kDlgColourCombo, kPenPickerId},
                                   {kDlgColourCombo, kLineWidthPickerId}};

bool barShown() { return Main_Layout.menuToolbar.created && Main_Layout.menuToolbar.shown; }

void focusMainWindow() {
  if (hwndMain) pl::setFocus(yv::toWindow(hwndMain));
}

// One entry per layer, in the catalogue's list order.
void fillLayerList(int row) {
  if (row < 0) return;
  dlgComboReset(row, kLayerListId);
  const int count = Count_Layers();
  for (int i = 1; i <= count; ++i) {
    std::string text = yv::messageUsed(kLayerTextBase + i);
    if (text == kUnnamedLayerMark) text = kUnnamedLayerText;
    dlgComboAdd(row, kLayerListId, text.c_str());
  }
}

void enableLists(bool on) {
  const int row = yv::statusLine1Row();
  if (row < 0) return;
  for (const List_Control& c : kLists)
    on ? dlgEnableControl(row, c.kind, c.id) : dlgDisableControl(row, c.kind, c.id);
}
}  // namespace

namespace yv {
const char* lineWidthEntryText(int entry) {
  return entry >= 0 && entry < kLineWidthEntries ? kWidthTexts[entry] : "";
}
}  // namespace yv

void guiFillPickers() {
  const int row = yv::statusLine1Row();
  if (row < 0 || !barShown() || Status_Line1.pickersFilled) return;
  std::string pens[kPenEntries];
  Dlg_Combo_Item items[kPenEntries];
  for (int i = 0; i < kPenEntries; ++i) {
    pens[i] = std::to_string(i);
    items[i] = {pens[i].c_str(), i};
  }
  dlgColourComboFill(row, kPenPickerId, items, kPenEntries);
  Dlg_Combo_Item widths[kLineWidthEntries];
  for (int i = 0; i < kLineWidthEntries; ++i) widths[i] = {kWidthTexts[i], i};
  dlgColourComboFill(row, kLineWidthPickerId, widths, kLineWidthEntries);
  Status_Line1.pickersFilled = 1;
}

void guiFillLayerList() {
  if (!barShown() || yv::statusLine1Row() < 0) return;
  fillLayerList(yv::statusLine1Row());
  focusMainWindow();
}

void guiEnableMenuToolbarLists() { enableLists(true); }
void guiDisableMenuToolbarLists() { enableLists(false); }

void guiCloseDropDowns() {
  const int row = yv::statusLine1Row();
  if (row < 0) return;
  dlgComboCloseUp(row, kLayerListId);
  dlgColourComboCloseUp(row, kPenPickerId);
  dlgColourComboCloseUp(row, kLineWidthPickerId);
  focusMainWindow();
}

// The layer box after a layer change: refilled, and the layer in hand
// (list position, from 1) selected.
void toolbarRedrawLayerBox(int position) {
  fillLayerList(yv::statusLine1Row());
  guiSelectLayerIndex(position);
}

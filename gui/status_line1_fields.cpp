// The fields and pickers of status line 1 as the engine sets them.
#include <cstring>
#include <string>

#include "gui/bar_fields.h"
#include "gui/dlg_values.h"
#include "gui/main_layout.h"
#include "gui/status_line1.h"
#include "gui/status_line_mode.h"
#include "gui/toolbox_enable_hold.h"
#include "gui/toolkit_handles.h"
#include "platform/controls/combo_box.h"
#include "platform/window/window.h"

namespace {
// A null text empties the field.
void setField(int row, int id, const char* text) {
  dlgSetLabel(row, id, text != nullptr ? text : "");
}

void selectEntry(int kind, int id, int index) {
  const int row = yv::statusLine1Row();
  if (row < 0) return;
  const GxHandle w = yv::dialogWidgetWindow(row, kind, id);
  if (w) pl::sendMessage(yv::toWindow(w), pl::cb::setCurSel, static_cast<pl::WParam>(index), 0);
}

// guiSelectPenByName looks for an exact match, so a padded " 12" has to become "12" to be found.
// Null becomes an empty text.
const char* skipBlanks(const char* text) {
  if (text == nullptr) return "";
  while (*text == ' ') ++text;
  return text;
}
}  // namespace

void guiSetCoordinateFields(const char* x, const char* y, const char* z) {
  const int row = yv::statusLine1Row();
  if (row < 0) return;
  setField(row, kXFieldId, x);
  setField(row, kYFieldId, y);
  // No Z text (the two-coordinate form) leaves the Z field as it is.
  if (z != nullptr && get_statusline1() != kStatusLine1NoZ) setField(row, kZFieldId, z);
}

// Moves the picker's selection without touching Status_Line1.pen or running the pen command;
// pickPen does those.
void guiSelectPenByName(const char* text) {
  const int row = yv::statusLine1Row();
  if (row < 0) return;
  const GxHandle w = yv::dialogWidgetWindow(row, kDlgColourCombo, kPenPickerId);
  if (!w) return;
  const pl::Window combo = yv::toWindow(w);
  // Starting at -1 searches the list from its first entry, and the exact form keeps "1" from
  // matching "12".
  const auto found = pl::sendMessage(combo, pl::cb::findStringExact, static_cast<pl::WParam>(-1),
                                     reinterpret_cast<pl::LParam>(text != nullptr ? text : ""));
  // A pen the picker does not list leaves it as it is.
  if (found >= 0) pl::sendMessage(combo, pl::cb::setCurSel, static_cast<pl::WParam>(found), 0);
}

// The entry is remembered even while the bar has no row; selectEntry then leaves the widget alone.
void guiSetLineWidthIndex(int& n) {
  Status_Line1.lineWidth = n;
  selectEntry(kDlgColourCombo, kLineWidthPickerId, n);
}

// n counts from 1, the record and the widget from 0: n = 3 stores and selects entry 2. Storing it
// lets pickLayer recognise a repeated choice.
void guiSelectLayerIndex(int n) {
  Status_Line1.layerEntry = n - 1;
  selectEntry(kDlgCombo, kLayerListId, n - 1);
}

void gxSetToolbarField(int field, const char* text) {
  if (yv::statusLine1Row() < 0) return;
  switch (field) {
    case kXFieldId:
    case kYFieldId: setField(yv::statusLine1Row(), field, text); break;
    case kZFieldId:
      // With layout word 31 the bar is built without a Z label, so there is nothing to set.
      if (get_statusline1() != kStatusLine1NoZ) setField(yv::statusLine1Row(), field, text);
      break;
    case kPenPickerId: guiSelectPenByName(skipBlanks(text)); break;
    default: break;
  }
}

void gxSelectToolbarEntry(int field, int index) {
  // index counts from 0 here; the 1 added is taken off again by guiSelectLayerIndex.
  if (field == kLayerListId) guiSelectLayerIndex(index + 1);
}

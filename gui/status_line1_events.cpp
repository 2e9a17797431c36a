// What a choice on status line 1 does: a pen, a line width or a layer.
#include <string>

#include "console/pen_settings.h"
#include "console/prompt_line.h"
#include "console/toolbar_records.h"
#include "database/layers.h"
#include "graphics/text_bridges.h"
#include "gui/command_path.h"
#include "gui/dialog_hooks.h"
#include "gui/dlg_values.h"
#include "gui/status_line1.h"
#include "gui/toolbox_enable_hold.h"
#include "gui/toolkit_handles.h"
#include "platform/controls/combo_box.h"
#include "platform/window/window.h"

namespace {
// A layer list entry that starts with one of these marks brings up kLayerNotOnMessage in
// pickLayer.
constexpr const char* kLockedMark = "(L)";
constexpr const char* kOffMark = "(-)";

// The message's last parameter points at a std::string, not at a character buffer. Without the
// widget the text stays empty and so matches neither mark.
std::string layerEntryText(int entry) {
  std::string text;
  const GxHandle w = yv::dialogWidgetWindow(Status_Line1.row, kDlgCombo, kLayerListId);
  if (w)
    pl::sendMessage(yv::toWindow(w), pl::cb::getLBText, static_cast<pl::WParam>(entry),
                    reinterpret_cast<pl::LParam>(&text));
  return text;
}

// A choice read back from a replay is not recorded again.
enum class Record { yes, no };

// The three lists are disabled while the pen command runs and enabled again as the last step, so
// an early return added between the two would leave them disabled.
void pickPen(int pen, Record record = Record::yes) {
  guiDisableMenuToolbarLists();
  Status_Line1.pen = pen;
  if (record == Record::yes) Record_Pen_Combo(pen);
  // The pen command with the pen given: it becomes the current pen.
  Set_Pen_And_Style(pen, -1);
  if (!tcIsBusy()) guiResetCursorMode();
  guiEnableMenuToolbarLists();
}

void pickLineWidth(int entry, Record record = Record::yes) {
  Status_Line1.lineWidth = entry;
  if (record == Record::yes) Record_Width_Combo(entry);
  set_style_from_toolbar(entry);
}

// The picker lists the pens as the texts "0" to "63", so the number is looked up as text.
void showPen(int pen) {
  const std::string text = std::to_string(pen);
  guiSelectPenByName(text.c_str());
}

void pickLayer(int entry) {
  // guiSelectLayerIndex stores its entry here too, so choosing the layer the engine selected last
  // does nothing.
  if (entry == Status_Line1.layerEntry) return;
  const std::string text = layerEntryText(entry);
  if (text.rfind(kLockedMark, 0) == 0 || text.rfind(kOffMark, 0) == 0)
    Prompt_Message(kLayerNotOnMessage);
  Status_Line1.layerEntry = entry;
  // The layer goes out as a negated position counted from 1: entry 4 becomes -5.
  int layer = -(entry + 1), status = 0;
  Select_Layer(layer, 1, status);
}
}  // namespace

void guiMenuToolbarEvent(int id, int value) {
  switch (id) {
    case kPenPickerId: pickPen(value); break;
    case kLineWidthPickerId: pickLineWidth(value); break;
    case kLayerListId: pickLayer(value); break;
    default: return;
  }
  if (hwndMain) pl::setFocus(yv::toWindow(hwndMain));
}

bool guiReplayToolbarChoice(int code, int value) {
  switch (code) {
    case kPenComboCode:
      // A value outside the picker is dropped but still answered with true, because the code
      // itself belongs to this bar.
      if (value < 0 || value >= kPenEntries) return true;
      showPen(value);
      pickPen(value, Record::no);
      return true;
    case kWidthComboCode:
      if (value < 0 || value >= kLineWidthEntries) return true;
      pickLineWidth(value, Record::no);
      guiSetLineWidthIndex(value);
      return true;
    default: return false;
  }
}

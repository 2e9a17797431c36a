// Status line 1's widgets: where they go and how they are made.
#include <algorithm>

#include "base/engine_reset.h"
#include "gui/bar_rows.h"
#include "gui/dlg_table.h"
#include "gui/dlg_widgets.h"
#include "gui/gui_fonts.h"
#include "gui/list_painters.h"
#include "gui/main_layout.h"
#include "gui/status_line1.h"
#include "gui/status_line_mode.h"
#include "gui/toolbox_bars.h"
#include "gui/toolbox_enable_hold.h"
#include "gui/window_table.h"
#include "platform/controls/combo_box.h"

YV_ENGINE_RECORD(Status_Line1_Record, Status_Line1);

namespace {
// Dialog units of the layout.
constexpr int kFirstFieldX = 4;
// One field's frame (47) and a gap of 1.
constexpr int kFieldStep = 48;
constexpr int kFrameWidth = 47, kFrameHeight = 10, kFrameLeft = 2;
constexpr int kCaptionWidth = 8, kValueWidth = 35, kLabelHeight = 8;
// Units taken off the Z field's frame and value in the narrow layout; what follows moves left by
// as much.
constexpr int kNarrowZCut = 13;
// The drop height is the height the combo boxes are made with, their opened list included; the
// list height of 12 is used just to centre the closed box in the bar.
constexpr int kLayerListWidth = 116, kListDropHeight = 160, kListHeight = 12;
constexpr int kPenPickerWidth = 27, kWidthPickerWidth = 44;
constexpr int kListGap = 2, kToolboxGap = 1;
// Client widths and the font height of the wider pickers.
constexpr int kWideScreen = 1024, kWiderScreen = 1261, kSmallFont = 15;
// A horizontal dialog unit is a quarter of the font's average character width, a vertical one an
// eighth of its height.
constexpr int kDialogUnitsX = 4, kDialogUnitsY = 8;

constexpr const char* kCaptions[3] = {"X:", "Y:", "Z:"};
constexpr int kFieldIds[3] = {kXFieldId, kYFieldId, kZFieldId};

// The menu-toolbar font's metrics, or the bold dialog set's before the
// fonts exist.
void barMetrics(int& baseX, int& baseY) {
  const Gui_Font_Record& f = guiFonts.font[kMenuToolbarFont];
  baseX = f.averageWidth > 0 ? f.averageWidth : dlgFonts.boldSet.baseX;
  baseY = f.textHeight > 0 ? f.textHeight : dlgFonts.boldSet.baseY;
}

// Gives 0 while the main window does not exist.
void mainClientWidth(int& w) {
  int h = 0;
  w = 0;
  if (gxWindowInUse(kMainWindowIndex)) gxClientSize(kMainWindowIndex, w, h);
}
}  // namespace

namespace yv {

// Places everything from left to right with a running x. Example for client width 1000, font
// height 16, 14 bar units and three fields: the frames start at 2, 50 and 98, and the shortened Z
// field leaves x at 135. The layer list then covers 134 to 250, the pen picker 252 to 279, the
// width picker 281 to 325, and the toolbox starts at 326.
Status_Line1_Layout statusLine1Layout(int clientWidth, int fontHeight, int barUnits,
                                      int layoutWord) {
  Status_Line1_Layout l;
  if (layoutWord == kStatusLine1ToolboxOnly) {
    l.widgets = false;
    return l;
  }
  // A smaller font makes the dialog unit smaller, so the same pixel width holds more units; that
  // is why a font below 15 counts as wide as well.
  const bool wide = clientWidth > kWideScreen || fontHeight < kSmallFont;
  const int cut = wide ? 0 : kNarrowZCut;
  int penWidth = kPenPickerWidth, widthWidth = kWidthPickerWidth;
  // At client width 1100 the pickers become 31 and 47 units wide, from 1261 on 33 and 48.
  if (wide) {
    penWidth += clientWidth < kWiderScreen ? 4 : 6;
    widthWidth += clientWidth < kWiderScreen ? 3 : 4;
  }
  l.fieldCount = layoutWord == kStatusLine1NoZ ? 2 : 3;
  const int y = (barUnits - kLabelHeight) / 2;
  int x = kFirstFieldX;
  for (int i = 0; i < l.fieldCount; ++i) {
    const int less = i == 2 ? cut : 0;  // only the Z field narrows
    l.frame[i] = {x - kFrameLeft, y - 1, kFrameWidth - less, kFrameHeight};
    l.caption[i] = {x, y, kCaptionWidth, kLabelHeight};
    l.value[i] = {x + kCaptionWidth, y, kValueWidth - less, kLabelHeight};
    x += kFieldStep - less;
  }
  const int listY = (barUnits - kListHeight) / 2;
  l.layerList = {x - 1, listY, kLayerListWidth, kListDropHeight};
  l.penPicker = {l.layerList.x + l.layerList.w + kListGap, listY, penWidth, kListDropHeight};
  l.widthPicker = {l.penPicker.x + l.penPicker.w + kListGap, listY, widthWidth, kListDropHeight};
  l.toolboxUnits = l.widthPicker.x + l.widthPicker.w + kToolboxGap;
  return l;
}

// The stored row number alone is not enough: the row must still be attached, and to the present
// bar window. Callers take -1 as "do nothing".
int statusLine1Row() {
  if (!Main_Layout.menuToolbar.created || Status_Line1.row < 0) return -1;
  const Dlg_Row* r = yv::dialogRow(Status_Line1.row);
  return r && r->attached && r->window == Main_Layout.menuToolbar.index ? Status_Line1.row : -1;
}

}  // namespace yv

void guiFillMenuToolbar() {
  const Gui_Bar& bar = Main_Layout.menuToolbar;
  if (!bar.created) return;
  // Has to come before the record is reset, since it needs the old row and window to detach the
  // row.
  guiEmptyMenuToolbar();
  Status_Line1 = Status_Line1_Record{};
  int baseX = 0, baseY = 0, clientWidth = 0;
  barMetrics(baseX, baseY);
  mainClientWidth(clientWidth);
  // Pixels to vertical units: a bar 28 pixels high with a base of 16 gives 14 units. A base of 0
  // gives 0 instead of a division by zero.
  const int barUnits = baseY > 0 ? guiStatusLine1Height() * kDialogUnitsY / baseY : 0;
  const yv::Status_Line1_Layout l = yv::statusLine1Layout(
      clientWidth, guiFonts.font[kMenuToolbarFont].textHeight, barUnits, get_statusline1());
  // Units back to pixels: 326 units with a base of 8 put the toolbox at 652.
  Status_Line1.toolboxX = l.widgets ? l.toolboxUnits * baseX / kDialogUnitsX : 0;
  // Without the dialog layer there are no widgets, but the toolbox keeps
  // their room.
  const int row =
      l.widgets
          ? yv::attachBarRow(bar.index, kMenuToolbarFont,
                             [](int, int id, int value, int) { guiMenuToolbarEvent(id, value); })
          : -1;
  if (row >= 0) {
    Status_Line1.row = row;
    Status_Line1.window = bar.index;
    for (int i = 0; i < l.fieldCount; ++i) {
      const auto& f = l.frame[i];
      const auto& c = l.caption[i];
      const auto& v = l.value[i];
      // Frames and captions get id 0 because nothing addresses them later; the value label carries
      // the id that the field setters use.
      dlgFrame(row, 0, 0, 0, f.x, f.y, f.w, f.h);
      dlgLabel(row, kCaptions[i], 1, 0, c.x, c.y, c.w, c.h);
      dlgLabel(row, "", 1, kFieldIds[i], v.x, v.y, v.w, v.h);
    }
    const auto& a = l.layerList;
    dlgComboBox(row, 3, kLayerListId, a.x, a.y, a.w, a.h);
    const auto& p = l.penPicker;
    dlgColourCombo(row, static_cast<int>(pl::cbs::dropDownList), kPenPickerId, p.x, p.y, p.w, p.h,
                   guiPaintPenItem);
    const auto& w = l.widthPicker;
    dlgColourCombo(row, static_cast<int>(pl::cbs::dropDownList), kLineWidthPickerId, w.x, w.y, w.w,
                   w.h, guiPaintLineWidthItem);
  }
  // Runs whether or not a row was attached, so the toolbox is docked in every layout.
  guiDockMenuToolbox(bar.index, Status_Line1.toolboxX, get_statusline1());
}

void guiEmptyMenuToolbar() {
  if (Status_Line1.row >= 0) {
    const Dlg_Row* r = yv::dialogRow(Status_Line1.row);
    // Detaches the row just when it still belongs to the window it was made for; otherwise the
    // number may by now stand for another window's row.
    if (r && r->attached && r->window == Status_Line1.window) dlgDetach(Status_Line1.row);
  }
  Status_Line1.row = -1;
  Status_Line1.window = 0;
  // New pickers start empty, so guiFillPickers has to be allowed to run again.
  Status_Line1.pickersFilled = 0;
}

int guiZuvaRidiv() { return Main_Layout.zuvaRidiv; }

#pragma once
// Status line 1, the row under the menu bar: the coordinate fields X, Y and
// Z, the layer list, the pen and line-width pickers and, after them, the
// docked "Menu Toolbar" toolbox. The widgets live on a dialog row attached
// to the bar window; positions are dialog units of the menu-toolbar font.
#include <string>

// Widget ids of the bar's row.
inline constexpr int kXFieldId = 50;
inline constexpr int kYFieldId = 60;
inline constexpr int kZFieldId = 70;
// The layer list and the pickers: kLayerListId, kPenPickerId and
// kLineWidthPickerId of gui/toolbox_enable_hold.h (40, 30, 33).
inline constexpr int kPenEntries = 64;
inline constexpr int kLineWidthEntries = 12;
// Layout words of status line 1 (get_statusline1).
inline constexpr int kStatusLine1NoZ = 31;
inline constexpr int kStatusLine1ToolboxOnly = 999;
// Message shown when the layer chosen in the list is locked or off.
inline constexpr int kLayerNotOnMessage = 730;

struct Status_Line1_Record {
  int row = -1;           // the attached dialog row, -1 while the bar has none
  int window = 0;         // the bar window the row belongs to
  int pickersFilled = 0;  // the pen and line-width pickers are filled once
  int pen = 0;            // the entries chosen last
  int lineWidth = 0;
  int layerEntry = -1;
  int toolboxX = 0;  // where the toolbox was docked, pixels
};
extern Status_Line1_Record Status_Line1;

namespace yv {
// Where the widgets go, in dialog units of the bar's row, for a main window
// client width, a menu-toolbar font height (pixels), the bar height in
// vertical units and the layout word.
struct Status_Line1_Box {
  int x = 0, y = 0, w = 0, h = 0;
};
struct Status_Line1_Layout {
  int fieldCount = 0;  // 3, or 2 without the Z field
  Status_Line1_Box frame[3], caption[3], value[3];
  Status_Line1_Box layerList, penPicker, widthPicker;
  int toolboxUnits = 0;  // the toolbox's left edge
  bool widgets = true;   // false: only the toolbox, at the bar's left
};
Status_Line1_Layout statusLine1Layout(int clientWidth, int fontHeight, int barUnits,
                                      int layoutWord);
// The texts of the line-width picker, entry 0 to 11.
const char* lineWidthEntryText(int entry);
// The bar's dialog row while status line 1 exists with its widgets, else -1.
int statusLine1Row();
}  // namespace yv

// Builds the bar's widgets and docks the menu toolbox after them (only the
// toolbox, at the left, for layout word 999). Called when the bar is made.
void guiFillMenuToolbar();
// Lets go of the bar's row (before the bar window goes).
void guiEmptyMenuToolbar();

// The fields and pickers as the engine sets them; nothing while status
// line 1 does not exist. A null z leaves the Z field as it is.
void guiSetCoordinateFields(const char* x, const char* y, const char* z);
void guiSelectPenByName(const char* text);
void guiSetLineWidthIndex(int& n);
// Entry n - 1 of the layer list.
void guiSelectLayerIndex(int n);
// The control callback of the bar: 30 the pen picker, 33 the line-width
// picker, 40 the layer list; other ids are ignored.
void guiMenuToolbarEvent(int id, int value);
// A picker choice read back from a replayed recording: 500 a pen entry, 503
// a line-width entry, applied as the pickers apply them (never recorded
// again). False for the
// codes this bar does not apply.
bool guiReplayToolbarChoice(int code, int value);
// The second minimum button set of the side toolbar ([display options]
// ZuvaRidiv).
int guiZuvaRidiv();

// The pickers' entries (once, while status line 1 is shown) and the layer
// list (every time), and the three lists' enabled state.
void guiFillPickers();
void guiFillLayerList();
void guiEnableMenuToolbarLists();
void guiDisableMenuToolbarLists();

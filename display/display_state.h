#pragma once
// State of the entity display shared with the database, and the display
// list that records what is drawn.
#include <vector>

#include "database/paged_store.h"

struct Display_State_Record {
  int recording;       // display-list recording on
  int symbolDrawMode;  // 0 unless a symbol is being drawn into
  int layersChanged;   // set when layer states changed
  int lastLayerRecorded;
  int commandLock;  // command-lock flag of the view and cursor input
  // Armed by the display commands: the next symbol line type met in a 3D
  // view says once that it is drawn solid there.
  int lineTypeWarning;
  // Set around the off-screen step of the redraw: only area 11 (and the
  // drawing area asked for as 2 or 3) can be selected meanwhile.
  int offscreenDrawing;
  // While set only entities whose layer word has bit 31 set are drawn; the
  // range drawers hand the style word of such an entity on here.
  int bit31Filter = 0;
  int filterStyle = 0;
  // Set while compound entities are turned into planes (hatches become
  // lines), and while the facet output pass draws the drawing.
  int facetConversion = 0;
  int facetPass = 0;
  // While set, planes draw no fills and hatches (the output goes nowhere).
  int outputSuppressed = 0;
  // While set, every symbol file that is read is reported with its name and
  // number (the border redraw of the Draw menu reads them all again).
  int symbolFileReport = 0;
};
extern Display_State_Record Display_State;

namespace yv::display_list {
inline constexpr int kUpdateLastOnly = 99;  // never stored: updates the last item only
inline constexpr int kItemBytes = 32;       // four doubles {code, x, y, z}
}  // namespace yv::display_list

// The display list of the held drawing being recorded: its item store (null
// while no list is open) and how many items it holds, numbered from 1; and
// the last item given, stored or not.
struct Display_List_State_Record {
  Store_Handle items;
  int count;
  double lastItem[4];  // code, x, y, z
};
extern Display_List_State_Record Display_List_State;

// Keeps the item as the last one; while a list is open and the code is not
// 99, stores {code, x, y, z} as the next item.
void Record_Display_Item(int code, double x, double y, double z);
// An item with one integer value: {item, value, 0, 0}.
void Record_Display_Item(int item, int value);
// Stores a 32-byte record unchanged as the next item (blocks of data behind
// an item, such as the colour table behind item 167).
void Record_Display_Record(const void* record);

namespace yv {
struct Display_Item {
  int code;
  double a, b, c;
  bool operator==(const Display_Item&) const = default;
};
// Item n (1 to count) of the open list; zeros outside it.
Display_Item displayListItem(int n);
// Every item of the open list, in order.
std::vector<Display_Item> displayListItems();
// Opens a new, empty list in a store of its own (the one open before is
// the caller's to free); false when the store cannot be made.
bool openDisplayList();
// Frees the open list's store and closes it.
void closeDisplayList();
}  // namespace yv
// Redraws the picture with the current overlay saved and cleared, then
// shows the overlay again.
void Redraw_With_Overlay(int flag);

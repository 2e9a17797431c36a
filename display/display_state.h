#pragma once
#include <vector>
// State of the entity display shared with the database.

struct Display_State_Record {
  int recording;       // display-list recording on
  int symbolDrawMode;  // 0 unless a symbol is being drawn into
  int layersChanged;   // set when layer states changed
  int lastLayerRecorded;
  int commandLock;  // command-lock flag of the view and cursor input
  // Armed by the display commands: the next symbol line type met in a 3D
  // view says once that it is drawn solid there.
  int lineTypeWarning;
  // While set only entities whose layer word has bit 31 set are drawn; the
  // range drawers hand the style word of such an entity on here.
  int bit31Filter = 0;
  int filterStyle = 0;
};
extern Display_State_Record Display_State;

// Records an item with its value in the display list while recording.
void Record_Display_Item(int item, int value);
// Records an item with up to three reals (0 where fewer are given).
void Record_Display_Item(int code, double a, double b, double c);

namespace yv {
struct Display_Item {
  int code;
  double a, b, c;
  bool operator==(const Display_Item&) const = default;
};
// The items recorded with reals so far (kept while the display list is not
// built).
std::vector<Display_Item>& recordedDisplayItems();
}  // namespace yv
// Redraws the picture with the current overlay saved and cleared, then
// shows the overlay again.
void Redraw_With_Overlay(int flag);

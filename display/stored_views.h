#pragma once
// The drawing's stored views (named 2D and 3D views with the defined area in
// force when they were stored) and the names of its stored local axes. Both
// belong to the drawing: they are saved and read with it and emptied when
// the drawing is cleared.
#include <string>
#include <vector>

#include "base/fixed_text.h"
#include "geometry/view_records.h"

namespace yv {
inline constexpr int kStoredViewSlots = 30;
inline constexpr int kStoredNameChars = 32;  // 8 words of 4 characters
inline constexpr int kStoredAxesSlots = kStoredAxesCount;
}  // namespace yv

// One stored view: blank name = empty slot.
struct Stored_View_Slot {
  yv::FixedChars<yv::kStoredNameChars> name;
  double xOrigin, yOrigin, xScale, angle;  // the 2D view, angle in degrees
  int penOffMasks[2];                      // pens 1-32 and 33-64 switched off
  double matrix[yv::kMatrixWords];         // the 3D view matrix
  double eyeDistance;
  double eye[3], target[3], up[3];
  int viewMode;  // the 3D view mode
  int areaKind;  // the defined area: 0 none
  double area[4];
};

// Slots 1..30 (index 0 unused). count: the named slots after the last
// listing, which packs them to the front.
struct Stored_View_Table_Record {
  int count;
  Stored_View_Slot slots[yv::kStoredViewSlots + 1];
};
extern Stored_View_Table_Record Stored_View_Table;

// Names of stored local axes 1..30 (index 0 unused; blank = empty slot) and
// the highest slot ever filled. Their matrices are
// Local_Axes_State.storedAxes[slot - 1].
struct Stored_Axes_Names_Record {
  int highestSlot;
  yv::FixedChars<yv::kStoredNameChars> names[yv::kStoredAxesSlots + 1];
};
extern Stored_Axes_Names_Record Stored_Axes_Names;

namespace yv {
// True when the slot holds a view (its name is not blank).
bool storedViewNamed(const Stored_View_Slot& slot);
// An empty slot: blank name, identity matrix, scale 1.
void clearStoredView(Stored_View_Slot& slot);
// Moves the named slots, in slot order, to the front and empties the rest;
// the count becomes their number, which is returned.
int packStoredViews();
// Every stored view, and every stored local axes (names and matrices), gone.
void clearStoredViews();
void clearStoredAxes();
}  // namespace yv

// The defined area into stored view slot 1..30, or back from it: the area,
// the sheet frame of the loaded settings (both kind words and the four
// values) and the view's copy of the area. Other slots do nothing.
void Store_View_Area(int slot);
void Recall_View_Area(int slot);
// Stored view slot 1..30 made the current view's direction for a
// sub-drawing on the sheet: its 3D view and its switched-off pens. The 2D
// scale and origin stay those the sheet placement set. Other slots do
// nothing.
void Set_View_From_Stored(int slot);
// The frame of stored view slot 1..30 made the sheet frame of the loaded
// settings (and the defined area).
void Use_Stored_View_Frame(int slot);
// After a drawing is loaded: offers its stored views (message 1386, then
// the list of names). slot 0 and a blank name when none was chosen.
void Choose_Stored_View(int& slot, std::string& name);

namespace yv {
// The names of the named slots, in slot order, with their slot numbers.
struct Named_Stored_View {
  int slot;
  std::string name;  // 32 characters
};
std::vector<Named_Stored_View> namedStoredViews();
}  // namespace yv

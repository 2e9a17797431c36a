// A stored view of a sub-drawing used for its placement on a sheet.
#include <algorithm>
#include <iterator>

#include "database/pens.h"
#include "display/stored_views.h"
#include "display/view_history.h"
#include "geometry/view_records.h"

namespace {

bool validSlot(int slot) { return slot >= 1 && slot <= yv::kStoredViewSlots; }

}  // namespace

void Set_View_From_Stored(int slot) {
  if (!validSlot(slot)) return;
  const Stored_View_Slot& view = Stored_View_Table.slots[slot];
  // The stored view has no option words: those in force stay.
  int options[yv::kViewHistoryWords];
  std::copy(std::begin(View3D_State.currentHistoryWords),
            std::end(View3D_State.currentHistoryWords), options);
  Set_3D_View(view.matrix, view.eyeDistance, view.eye, view.target, view.up, view.viewMode,
              options);
  Set_Pen_Off_Masks(view.penOffMasks[0], view.penOffMasks[1]);
}

void Use_Stored_View_Frame(int slot) {
  if (validSlot(slot)) Recall_View_Area(slot);
}

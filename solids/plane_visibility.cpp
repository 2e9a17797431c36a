// Surface > Change Visibility: a plane's state for 3D output shown when it
// is picked and stepped with the second button, or one state given to
// every plane of a selection. Each change is an undo step of its own.
#include "console/option_lists.h"
#include "database/edit_permission.h"
#include "database/entities.h"
#include "database/entity_class.h"
#include "database/entity_picking.h"
#include "database/journal.h"
#include "database/plane_record.h"
#include "database/records.h"
#include "database/selection.h"
#include "solids/plane_visibility.h"
#include "solids/selected_planes.h"
#include "solids/surface_attributes.h"

using namespace yv::plane_visibility;

namespace {

constexpr int kFirstButtonOnly = 9876;
constexpr int kNextPlaneMessage = 1425;
constexpr int kStateTitle = 2188;
constexpr int kPlaneFilter = 26, kSelectionOwner = 600;
constexpr int kCancelledAbove = 2;

int stateOf(int n) {
  Load_Plane(n);
  return Visibility_State(Current.plane.rec.w[yv::plane::kStyle]);
}

void byPicking() {
  int last = 0;
  for (bool first = true;; first = false) {
    if (!first) Window_Message(kNextPlaneMessage);
    int found = 0, mode = kFirstButtonOnly;
    double x = 0, y = 0, z = 0;
    Pick_Plane(found, x, y, z, mode);
    if (mode == yv::pick_loop::kMiddleButton) {
      if (last == 0) continue;
      const int state = Next_Visibility_State(stateOf(last));
      Journal_Step(0);
      Set_Plane_Visibility(last, state);
      Window_Message(kFirstStateMessage + state);
      continue;
    }
    if (mode > kCancelledAbove || found <= 0) return;
    last = found;
    Window_Message(kFirstStateMessage + stateOf(found));
  }
}

void bySelection() {
  int choice = 0, kind = 0;
  Choose_Option(choice, kFirstStateMessage, kStates, kind, kStateTitle);
  if (kind > kCancelledAbove || choice < 1 || choice > kStates) return;
  int active = 0, status = 0;
  Begin_Selection(active, status, 0, kPlaneFilter, kSelectionOwner);
  if (status > kCancelledAbove) {
    End_Highlight(active);
    return;
  }
  // The whole selection is one change: one undo step gives every old state
  // back.
  yv::changeSelectedPlanesInOneStep([choice](int n) { Set_Plane_Visibility(n, choice - 1); });
  End_Highlight(active);
}

}  // namespace

void Change_Visibility_Command(int mode) {
  if (mode == yv::surface_attributes::kSelection)
    bySelection();
  else
    byPicking();
}

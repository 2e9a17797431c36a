// Surface > Change Normal: picked planes show arrows on their facing side and
// the second button turns the last one over; or every plane of a selection
// is turned over. Each turn is an undo step of its own.
#include "database/edit_permission.h"
#include "database/entities.h"
#include "database/entity_class.h"
#include "database/entity_picking.h"
#include "database/journal.h"
#include "database/plane_record.h"
#include "database/records.h"
#include "database/selection.h"
#include "display/plane_normal.h"
#include "solids/selected_planes.h"
#include "solids/surface_attributes.h"

using yv::plane_normal::Arrows;

namespace {

constexpr int kFirstButtonOnly = 9876;
constexpr int kNextPlaneMessage = 727, kNoPlaneMessage = 1187, kNotPlainMessage = 1208;
constexpr int kSelectMessage = 761;
constexpr int kPlaneFilter = 26, kSelectionOwner = 600;
constexpr int kCancelledAbove = 2;

// The arrows on the screen, erased by drawing them again.
struct Shown_Arrows {
  Arrows arrows;
  bool shown = false;
  void show(int n) {
    erase();
    if (!yv::plane_normal::arrowsOf(n, arrows)) {
      Window_Message(kNoPlaneMessage);
      return;
    }
    yv::plane_normal::drawArrows(arrows);
    shown = true;
  }
  void erase() {
    if (shown) yv::plane_normal::drawArrows(arrows);
    shown = false;
  }
};

void byPicking() {
  Shown_Arrows arrows;
  int last = 0;
  for (bool first = true;; first = false) {
    if (!first) Window_Message(kNextPlaneMessage);
    int found = 0, mode = kFirstButtonOnly;
    double x = 0, y = 0, z = 0;
    Pick_Plane(found, x, y, z, mode);
    if (mode == yv::pick_loop::kMiddleButton) {
      if (last == 0) continue;
      arrows.erase();
      Journal_Step(0);
      if (!Flip_Plane_Normal(last)) Window_Message(kNotPlainMessage);
      arrows.show(last);
      continue;
    }
    if (mode > kCancelledAbove || found <= 0) break;
    last = found;
    arrows.show(found);
  }
  arrows.erase();
}

void bySelection() {
  Window_Message(kSelectMessage);
  int active = 0, status = 0;
  Begin_Selection(active, status, 0, kPlaneFilter, kSelectionOwner);
  if (status <= kCancelledAbove) {
    yv::changeSelectedPlanesInOneStep([](int n) { Flip_Plane_Normal(n); });
  }
  End_Highlight(active);
}

}  // namespace

void Change_Normal_Command(int mode) {
  if (mode == yv::surface_attributes::kSelection)
    bySelection();
  else
    byPicking();
}

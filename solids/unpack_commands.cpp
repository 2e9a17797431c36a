// Surface > Unpack: compound planes become the plain planes their
// generators make, and hatching becomes lines. Both draw the entity once
// with the unpack mode set (Display_State.facetConversion), in which the
// generators and the hatch drawer store entities instead of drawing, and
// then delete it; one undo step takes the whole command back.
#include "base/engine_reset.h"
#include "console/drawing_counts.h"
#include "console/prompt_line.h"
#include "console/typed_input.h"
#include "database/edit_permission.h"
#include "database/entities.h"
#include "database/entity_class.h"
#include "database/entity_operations.h"
#include "database/journal.h"
#include "database/journalled_puts.h"
#include "database/plane_record.h"
#include "database/records.h"
#include "database/selection.h"
#include "display/display_state.h"
#include "display/entity_drawing.h"
#include "display/view_transforms.h"
#include "solids/facet_switches.h"
#include "solids/selected_planes.h"
#include "solids/unpack.h"

namespace {

constexpr int kPlanesSelectMessage = 1090, kEdgesQuestion = 1592;
constexpr int kHatchTitleMessage = 563, kHatchExplanationMessage = 382;
constexpr int kJoinQuestion = 785;
constexpr int kPlaneFilter = 26, kSelectionOwner = 600;
constexpr int kCancelledAbove = 2;  // Begin_Selection's status above this: nothing selected
constexpr int kPlainKind = 1;
constexpr int kChangedJournal = 4;  // Put_Plane_J: the record's state, operation 603
constexpr int kNo = 0, kCancelled = -1;
// The hatch drawer's store mode: answer x 10 + 1 (11 joins the lines).
constexpr int kHatchStoreBase = 1, kHatchJoinStep = 10;

int liveCount(int cls) { return Drawing_Counts.inUse(cls); }

// Draws plane n once with the unpack mode set; true when the drawing
// stored entities of class cls. A plane that gave nothing is drawn again
// as it was and kept: deleting it would lose it without a replacement.
bool storeOnce(int n, int mode, int cls) {
  Put_Plane_J(n, kChangedJournal);
  Plane_Operation(n, yv::entity_mode::kErase);
  const int before = liveCount(cls);
  Display_State.facetConversion = mode;
  int status = 0;
  Draw_Plane_Entity(n, 0, status);
  Display_State.facetConversion = 0;
  if (liveCount(cls) == before) {
    Plane_Operation(n, yv::entity_mode::kShow);
    return false;
  }
  Plane_Operation(n, yv::entity_mode::kDeleteJournalled);
  return true;
}

bool selectPlanes(int& active) {
  int status = 0;
  Begin_Selection(active, status, 0, kPlaneFilter, kSelectionOwner);
  return status <= kCancelledAbove;
}

}  // namespace

YV_ENGINE_RECORD(Unpack_State_Record, Unpack_State);

void Unpack_Compound_Planes() {
  Window_Message(kPlanesSelectMessage);
  int active = 0;
  if (!selectPlanes(active)) {
    End_Highlight(active);
    return;
  }
  const int answer = Ask_Yes_No(kEdgesQuestion, Unpack_State.addEdgeLines);
  if (answer == kCancelled) {
    End_Highlight(active);
    return;
  }
  Unpack_State.addEdgeLines = answer;
  const int mode = answer != kNo ? yv::facets::kStorePlanesAndLines : yv::facets::kStorePlanes;
  Journal_Step(0);
  // Only the planes there were before: the planes made are plain anyway.
  const int highest = Drawing_Counts.highest(yv::kPlaneClass);
  yv::forEachSelectedPlane(1, highest, [&](int n) {
    if (Plane_Kind(n) == kPlainKind) return;
    storeOnce(n, mode, yv::kPlaneClass);
  });
  End_Highlight(active);
}

void Unpack_Hatches() {
  Open_Message_Window();
  Window_Message(kHatchTitleMessage);
  Window_Message(kHatchExplanationMessage);
  const int answer = Ask_Yes_No(kJoinQuestion, kNo);
  if (answer == kCancelled) return;
  int active = 0;
  if (selectPlanes(active)) {
    Journal_Step(0);
    const int highest = Drawing_Counts.highest(yv::kPlaneClass);
    yv::forEachSelectedPlane(1, highest, [&](int n) { Unpack_Plane_Hatch(n, answer); });
  }
  End_Highlight(active);
}

void Unpack_Plane_Hatch(int n, int answer) {
  if (n < 1 || n > Drawing_Counts.highest(yv::kPlaneClass)) return;
  Load_Plane(n);
  const Plane_Record& r = Current.plane.rec;
  if (r.w[yv::plane::kStyle] == yv::plane::kFree) return;
  if (r.w[yv::plane::kKindHatch] == yv::plane::kPlain || Plane_Kind(n) != kPlainKind) return;
  const int mode = (answer != kNo ? kHatchJoinStep : 0) + kHatchStoreBase;
  storeOnce(n, mode, yv::kLineClass);
}

// The KIRN built-in: plane n's hatch as lines, t the answer to question 785
// (the caller opens the undo step).
void Redraw_Plane_Filled(int plane, int mode) { Unpack_Plane_Hatch(plane, mode); }

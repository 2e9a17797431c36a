// Surface > Adjust > Swap Plane Order and Plane To Top: planes are drawn in
// number order, so exchanging numbers changes which plane covers which.
#include "commands/move_copy.h"
#include "console/prompt_line.h"
#include "database/entity_operations.h"
#include "database/entity_picking.h"
#include "database/journal.h"
#include "display/entity_drawing.h"
#include "display/view_transforms.h"
#include "solids/plane_order.h"

namespace {

constexpr int kPickPrompt = 1036, kNotPlainMessage = 1208;
constexpr int kPlanePrompt = 9, kCancelled = 3, kPlainKind = 1;
// The copy keeps the plane's points and angles (its record is exchanged away
// and deleted, so the layer it is given does not matter).
constexpr int kCopyInPlace = 9;
constexpr double kNoFirstAngle = -999.0;

// A plain plane picked, or false when the pick was cancelled; another kind
// of plane is refused with its message and the pick is repeated. start is
// the number handed to the pick as its starting value.
bool pickPlainPlane(int& plane, int start) {
  for (;;) {
    int status = kPlanePrompt;
    double x = 0, y = 0, z = 0;
    plane = start;
    Pick_Plane(plane, x, y, z, status);
    if (status >= kCancelled) return false;
    if (plane <= 0) continue;
    if (Plane_Kind(plane) == kPlainKind) return true;
    Show_Message(kNotPlainMessage);
  }
}

}  // namespace

void Swap_Plane_Order() {
  for (;;) {
    int first = 0, second = 0;
    Show_Message_Int(kPickPrompt, 1);
    if (!pickPlainPlane(first, 0)) return;
    Show_Message_Int(kPickPrompt, 2);
    if (!pickPlainPlane(second, first)) continue;
    Journal_Step(0);
    Swap_Plane_Numbers(first, second);
    Redraw_Picture();
  }
}

void Plane_To_Top() {
  for (;;) {
    int plane = 0;
    Show_Message(kPickPrompt);
    if (!pickPlainPlane(plane, 0)) return;
    Journal_Step(0);
    int copy = 0;
    Copy_Plane_Transformed(plane, kCopyInPlace, copy, kNoFirstAngle, 0);
    if (copy <= 0) continue;
    Swap_Plane_Numbers(plane, copy);
    Plane_Operation(plane, yv::entity_mode::kDeleteJournalled);
    Redraw_Picture();
  }
}

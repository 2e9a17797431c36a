// The loop that lets the user point at a curve: read the cursor (or take the
// caller's position), search the curves under it, and on a miss say so and
// read again until a curve is found or the user ends the pick.

#include "console/prompt_line.h"
#include "database/curve_search.h"
#include "database/edit_permission.h"
#include "database/entity_picking.h"
#include "database/nearest_entities.h"
#include "database/pick_position.h"
#include "database/records.h"
#include "display/pick_hints.h"
#include "graphics/point_wrappers.h"

using namespace yv;

namespace {

constexpr int kCurvePrompt = 2307, kNoCurveMessage = 3645;
// Modes from this one up search the given position and end on a miss.
constexpr int kGivenPositionFrom = 990;

// The other curves' hint markers show while the cursor is read.
void readCursor(int leaveOut, double& x, double& y, double& z, int& key) {
  Show_Curve_Hint(leaveOut);
  Get_Point_And_Key(x, y, z, key);
  Show_Curve_Hint(leaveOut);
}

}  // namespace

void Pick_Curve(int& found, double& x, double& y, double& z, int& mode) {
  const int asked = mode;
  const int leaveOut = found;
  found = 0;
  mode = nearest::kStatusFound;
  if (asked == 0) Window_Message(kCurvePrompt);
  if (asked < 0 && pick_loop::hintTextAnswered()) {
    mode = pick_loop::kCancelled;
    return;
  }
  const bool readsCursor = asked < 1;
  for (;;) {
    int key = pick_loop::kLeftButton;
    if (readsCursor) {
      readCursor(leaveOut, x, y, z, key);
      if (key > pick_loop::kMiddleButton) {
        mode = key;
        return;
      }
    }
    int curve = leaveOut, status = asked, candidates = 0;
    Find_Nearest_Curve_Counted(curve, x, y, z, status, candidates);
    if (status != nearest::kStatusFound) {
      mode = pick_loop::kCancelled;  // a choice among curves cancelled
      return;
    }
    if (curve > 0) {
      found = curve;
      mode = key;
      return;
    }
    if (candidates == 0) {
      if (asked >= kGivenPositionFrom) return;
      // The middle button is the caller's own key (back, or skip): off every
      // curve it is handed back instead of asking again.
      if (key == pick_loop::kMiddleButton) {
        mode = key;
        return;
      }
      Prompt_Message(kNoCurveMessage);
      // A given position would be searched again unchanged: the pick ends.
      if (!readsCursor) {
        mode = pick_loop::kCancelled;
        return;
      }
      continue;
    }
    // Every candidate was passed over.
    if (!readsCursor) return;
  }
}

void Pick_Curve_Echo(int& found, int& status) {
  double x = 0.0, y = 0.0, z = 0.0;
  found = 0;
  status = 0;
  Pick_Curve(found, x, y, z, status);
  // Kept for a move or copy that follows an enquiry's report.
  if (found > 0) Keep_Pick_Position(x, y, z);
  Current.pointX = x;
  Current.pointY = y;
  Current.pointZ = z;
}

// The loops that let the user point at a line: read the cursor, search the
// nearest line, and on a miss say so and read again until a line is found or
// the user ends the pick.
#include "console/macro_state.h"
#include "console/prompt_line.h"
#include "database/entity_picking.h"
#include "database/pick_position.h"
#include "database/records.h"
#include "graphics/point_wrappers.h"

using namespace yv;

namespace {

// Reads positions until a line is found or the key ends the loop: keys up to
// lastSearchKey search, the others end. A cancelled choice among several
// lines ends as key 4.
void pickLineLoop(int& found, double& x, double& y, double& z, int& key, int lastSearchKey) {
  found = 0;
  for (;;) {
    Get_Point_And_Key(x, y, z, key);
    if (key < pick_loop::kLeftButton || key > lastSearchKey) return;
    int line = 0;
    Find_Nearest_Line(x, y, z, line, 0);
    if (line < 0) {
      key = pick_loop::kCancelled;
      return;
    }
    if (line > 0) {
      found = line;
      return;
    }
    Prompt_Message(pick_loop::kNoLineMessage);
    // A playing macro's answer missed: it is read again.
    Mex_Step_Back(1);
  }
}

}  // namespace

void Pick_Line(int& found, int& status) {
  double x = 0, y = 0, z = 0;
  pickLineLoop(found, x, y, z, status, pick_loop::kLeftButton);
  if (status == pick_loop::kLeftButton) {
    // Kept for a move or copy that follows an enquiry's report.
    Keep_Pick_Position(x, y, z);
    Current.pointX = x;
    Current.pointY = y;
    Current.pointZ = z;
  }
}

void Pick_Line_Keyed(int& found, int& status) {
  double x = 0, y = 0, z = 0;
  pickLineLoop(found, x, y, z, status, pick_loop::kMiddleButton);
}

void Pick_Line_Or_Key(int& found, double& x, double& y, double& z, int& status) {
  pickLineLoop(found, x, y, z, status, pick_loop::kMiddleButton);
}

void Pick_Line_Or_Key_At(int& found, double& x, double& y, double& z, int& status) {
  Pick_Line_Or_Key(found, x, y, z, status);
}

void Pick_Line_At(int& found, double& x, double& y, double& z, int& key) {
  pickLineLoop(found, x, y, z, key, pick_loop::kLeftButton);
}

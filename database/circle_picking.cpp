// The loops that let the user point at a circle or arc: read the cursor,
// search the nearest circle, and on a miss say so and read again until a
// circle is found or the user ends the pick.
#include <string_view>

#include "console/macro_state.h"
#include "console/point_input.h"
#include "console/prompt_line.h"
#include "database/candidate_flash.h"
#include "database/edit_permission.h"
#include "database/entity_picking.h"
#include "database/nearest_circle.h"
#include "graphics/point_wrappers.h"

using namespace yv;

namespace {

// The loop of both picks. mode: the caller's key word on entry (0 the
// prompt, a positive message number shown and handed to the search); keys
// above the middle button end the loop with nothing found, a cancelled
// choice among several circles as key 4. The middle button is the caller's
// own key (back, or skip): off every circle it is handed back at once
// instead of asking again. snap: the picker's message word is set around
// each search.
void pickCircleLoop(int& circle, int& key, double& x, double& y, double& z, bool snap) {
  int mode = key;
  const int leaveOut = circle;
  circle = 0;
  for (;;) {
    Get_Point_And_Key(x, y, z, key);
    if (key < pick_loop::kLeftButton || key > pick_loop::kMiddleButton) return;
    int found = leaveOut;
    if (snap) Set_Pick_Prompt(1);
    // The search moves its position onto the circle; the caller keeps the
    // position pointed at.
    double sx = x, sy = y, sz = z;
    Find_Nearest_Circle(found, mode, sx, sy, sz);
    if (snap) Set_Pick_Prompt(0);
    if (found > 0) {
      circle = found;
      return;
    }
    if (mode >= pick::kCancelFrom) {
      key = pick_loop::kCancelled;
      return;
    }
    if (key == pick_loop::kMiddleButton) return;
    Prompt_Message(pick_loop::kNoCircleMessage);
    // A playing macro's answer missed: it is read again.
    Mex_Step_Back(1);
  }
}

}  // namespace

void Pick_Circle(int& circle, int& key, double x, double y, double z) {
  if (key == 0 || key == -pick_loop::kCirclePrompt) {
    Window_Message(pick_loop::kCirclePrompt);
  } else if (key > 0) {
    Window_Message(key);
  } else {
    // A running program's hint stands for the prompt; an answer to it ends
    // the pick.
    if (pick_loop::hintTextAnswered()) {
      circle = 0;
      key = pick_loop::kCancelled;
      return;
    }
  }
  pickCircleLoop(circle, key, x, y, z, false);
}

void Pick_Circle_Option(int& circle, int& key, double& x, double& y, double& z) {
  Window_Message(key == 0 ? nearest_circle::kSnapPrompt : key);
  pickCircleLoop(circle, key, x, y, z, false);
}

void Pick_Circle_Snap(int& circle, int& key, double x, double y, double z) {
  Window_Message(nearest_circle::kSnapPrompt);
  pickCircleLoop(circle, key, x, y, z, true);
}

// The loop that lets the user point at a circle or arc.
#include "console/macro_state.h"
#include "console/prompt_line.h"
#include "database/edit_permission.h"
#include "database/entity_picking.h"
#include "graphics/point_wrappers.h"

using namespace yv;

void Pick_Circle(int& circle, int& key, double x, double y, double z) {
  int mode = key;
  const int leaveOut = circle;
  circle = 0;
  if (mode == 0 || mode == -pick_loop::kCirclePrompt)
    Window_Message(pick_loop::kCirclePrompt);
  else if (mode > 0)
    Window_Message(mode);
  for (;;) {
    Get_Point_And_Key(x, y, z, key);
    if (key > pick_loop::kMiddleButton) return;
    int found = leaveOut;
    Find_Nearest_Circle(found, mode, x, y, z);
    if (found > 0) {
      circle = found;
      return;
    }
    Prompt_Message(pick_loop::kNoCircleMessage);
    Mex_Step_Back(1);
  }
}

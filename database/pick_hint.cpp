// The hint text that a pick with a negative mode shows in place of its
// prompt: the running program's hint (a blank one shows nothing).
#include <string_view>

#include "console/point_input.h"
#include "database/entity_picking.h"
#include "kirn/kirn_running.h"

bool yv::pick_loop::hintTextAnswered() {
  int answer = 0;
  Show_Hint_Text(Kirn_Run_State.hintText, answer);
  return answer != 0;
}

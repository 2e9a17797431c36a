// Set > Set Parameters > Setting Angle Constraint Mode: whether typed
// distances are turned to the steps of the inline angle constraint, and
// with yes the step itself.
#include "console/typed_input.h"
#include "display/display_state.h"
#include "display/set_parameters_commands.h"

namespace {
constexpr int kQuestion = 3678;
}

void Set_Angle_Constraint_Mode(int mode) {
  if (mode == 0) return;
  const int on = Display_State.commandLock != 0 ? 1 : 0;
  const int answer = Ask_Yes_No(kQuestion, on != 0 ? 0 : 1);
  if (answer < 0) return;
  if (answer == 1) Set_Inline_Angle_Constraint(1);
  // The switch itself is not kept in the configuration file.
  Display_State.commandLock = answer;
}

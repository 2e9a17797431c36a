#include "base/pending.h"
#include "commands/box_lines.h"
#include "console/command_not_available.h"

// Pending: boxes and lines at set angles are not built.
void Box_Command() {
  YV_PENDING();
  Show_Command_Not_Available("Line", 1);
}

void Lines_At_Set_Angles_Command() {
  YV_PENDING();
  Show_Command_Not_Available("Line", 1);
}

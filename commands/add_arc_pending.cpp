#include "base/pending.h"
#include "commands/add_arc.h"
#include "commands/circle_commands.h"
#include "console/command_not_available.h"

// Pending: the other arc methods are not built; they say so on the message
// line.
void Arc_Method_Not_Built(int& defined) {
  YV_PENDING();
  defined = 0;
  Show_Command_Not_Available("Circle", yv::circle_group::kAddArcs);
}

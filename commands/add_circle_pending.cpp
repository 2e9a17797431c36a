#include "base/pending.h"
#include "commands/add_circle.h"
#include "commands/circle_commands.h"
#include "console/command_not_available.h"

// Pending: the arc methods are not built; they say so on the message line.
void Add_Arc_Command() {
  YV_PENDING();
  Show_Command_Not_Available("Circle", yv::circle_group::kAddArcs);
}

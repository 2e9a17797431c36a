#include "base/pending.h"
#include "commands/add_circle.h"
#include "commands/circle_commands.h"
#include "console/command_not_available.h"

// Pending: the tangent circles to three circles, points and lines and the
// arc methods are not built; they say so on the message line and define
// nothing, which ends the add command.
void Circle_Three_Entities(int /*variant*/, int& defined) {
  YV_PENDING();
  defined = 0;
  Show_Command_Not_Available("Circle", yv::circle_group::kAddCircles);
}
void Add_Arc_Command() {
  YV_PENDING();
  Show_Command_Not_Available("Circle", yv::circle_group::kAddArcs);
}

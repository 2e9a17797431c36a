
#include "base/pending.h"
#include "console/command_not_available.h"
#include "commands/circle_commands.h"
#include "commands/command_end.h"
#include "database/pick_deletion.h"
#include "links/command_start.h"

bool Circle_Command_Group_Built(int item) { return item == yv::circle_group::kDelete; }

// Pending: of the circle command group only Delete (mode 1 by picking, 2 in
// reverse order of creation) is built; the other items say so on the message
// line.
void Circle_Command_Group(int& item, int& mode) {
  if (item == yv::circle_group::kDelete) {
    int code = 0;
    Begin_Command(code);
    Delete_Circles_By_Picking(mode);
    End_Entity_Command();
    return;
  }
  YV_PENDING();
  Show_Command_Not_Available("Circle", item);
}

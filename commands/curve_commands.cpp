
#include "base/pending.h"
#include "console/command_not_available.h"
#include "commands/curve_commands.h"
#include "database/pick_deletion.h"

bool Curve_Command_Group_Built(int item) { return item == yv::curve_group::kDelete; }

// Of the curve command group only Delete (mode 1 by picking, 2 in reverse
// through every curve) is built; the other items say so on the message line.
void Curve_Command_Group(int& item, int& mode) {
  if (item == yv::curve_group::kDelete) {
    Delete_Curves_By_Picking(mode);
    return;
  }
  YV_PENDING();
  Show_Command_Not_Available("Curve", item);
}

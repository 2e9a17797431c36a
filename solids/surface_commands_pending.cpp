
#include "base/pending.h"
#include "console/command_not_available.h"
#include "commands/command_end.h"
#include "database/pick_deletion.h"
#include "links/command_start.h"
#include "solids/surface_commands.h"

bool Surface_Command_Built(int item) { return item == yv::surface_group::kDelete; }

// Pending: of the surface group only Delete is built (mode 1 picks planes, 2
// steps through them in reverse); the other items say so on the message line.
void Surface_Command(int& item, int& mode) {
  YV_PENDING();
  if (item == yv::surface_group::kDelete) {
    int code = 0;
    Begin_Command(code);
    Delete_Planes_By_Picking(mode);
    End_Entity_Command();
    return;
  }
  Show_Command_Not_Available("Surface", item);
}

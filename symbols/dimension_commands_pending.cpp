
#include "base/pending.h"
#include "console/command_not_available.h"
#include "commands/command_end.h"
#include "database/pick_deletion.h"
#include "display/view_transforms.h"
#include "links/command_start.h"
#include "symbols/dimension_commands.h"

bool Dimension_Command_Built(int item) { return item == yv::dimension_group::kDelete; }

// Pending: of the dimension group only Delete is built (mode 1 picks
// dimensions, 2 steps through them in reverse); the other items say so on
// the message line.
void Dimension_Command(int& item, int& mode) {
  YV_PENDING();
  if (item == yv::dimension_group::kDelete) {
    int code = 0;
    Begin_Command(code);
    Reset_Transforms();
    Delete_Dimensions_By_Picking(mode);
    End_Entity_Command();
    return;
  }
  Show_Command_Not_Available("Dimension", item);
}

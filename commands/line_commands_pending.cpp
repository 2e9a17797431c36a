
#include "base/pending.h"
#include "console/command_not_available.h"
#include "commands/line_commands.h"
#include "database/pick_deletion.h"
#include "graphics/terminators.h"

bool Line_Command_Built(int item) {
  using namespace yv::line_group;
  return item == kSetTerminator || item == kDelete || item == kConstraintsAndFence;
}

// Pending: of the line command group only Delete and Set Terminator are
// built; the other items (and Delete's duplicate eliminations) say so on the
// message line.
void Line_Command_Group(int& item, int& mode) {
  YV_PENDING();
  using namespace yv::line_group;
  if (item == kSetTerminator) {
    Set_Terminator_Command();
    return;
  }
  if (item == kDelete && mode >= kDeleteByPicking && mode <= kDeleteByOption) {
    Delete_Lines_By_Picking(mode);
    return;
  }
  if (item == kConstraintsAndFence && mode == kFenceMode) {
    Delete_Lines_Crossing_Fence();
    return;
  }
  Show_Command_Not_Available("Line", item);
}

#include "base/pending.h"
#include "commands/box_lines.h"
#include "commands/line_commands.h"
#include "commands/parallel_lines.h"
#include "console/command_not_available.h"
#include "database/pick_deletion.h"
#include "graphics/terminators.h"
#include "gui/command_path.h"

namespace {
constexpr int kOptionItem = 1, kParallel = 9;
constexpr int kBoxOption = 1, kSetAnglesOption = 10, kNoOptionFlag = 2;
}  // namespace

bool Line_Command_Built(int item) {
  using namespace yv::line_group;
  return item == kSetTerminator || item == kDelete || item == kConstraintsAndFence ||
         item == kOptionItem || item == kParallel;
}

// Pending: of the line command group only Delete, Set Terminator, Add
// Parallel and the Box and Set Angles options are routed; the other items
// (and Delete's duplicate eliminations) say so on the message line.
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
  if (item == kParallel) {
    Parallel_Lines_Command(mode);
    return;
  }
  if (item == kOptionItem) {
    for (;;) {
      int option = 0, flag = 0;
      yvTakeMenuOption(option, flag);
      if (flag > kNoOptionFlag) return;
      if (option == kBoxOption) Box_Command();
      if (option == kSetAnglesOption) Lines_At_Set_Angles_Command();
    }
  }
  Show_Command_Not_Available("Line", item);
}

/*
 * Routes a Line menu choice, given as item and mode, to the command that carries it out.
 * Line_Command_Group hands runItem to the shared group runner together with the answer whether the
 * layer must be checked first. Most items lead straight to one command, while item 1 and unknown
 * items enter a loop that takes preset options and runs them in turn. An item number therefore has
 * to agree between the layer check, the dispatch and the built list.
 */
#include "commands/line_commands.h"

#include "commands/add_lines.h"
#include "commands/box_lines.h"
#include "commands/entity_group_item.h"
#include "commands/line_commands_handlers.h"
#include "commands/parallel_lines.h"
#include "console/drawing_settings.h"
#include "console/pen_settings.h"
#include "database/pick_deletion.h"
#include "graphics/line_type_choice.h"
#include "graphics/terminators.h"
#include "gui/command_path.h"

namespace {
using namespace yv::line_group;

// The items that add or change lines ask whether the current layer may be
// edited first.
bool checksLayer(int item) {
  // The first test covers items 1 and 2, and also numbers below 1, which runItem treats like item
  // 1.
  return item < kDelete || item == kChangeAttributes || item == kParallel || item == kBreak;
}

void deleteLines(int mode) {
  // Modes above 10 are shifted down for the duplicate removal: 11 becomes 1 and 12 becomes 2.
  if (mode <= kLastDeleteMode)
    Delete_Lines_By_Picking(mode);
  else
    Remove_Duplicate_Lines(mode - kLastDeleteMode);
}

void constraintsOrFence(int mode) {
  int fromXAxis = 1, fromLine = 0;
  if (mode == kAngleFromXAxis)
    Angle_Constraint_Lines(fromXAxis);
  else if (mode == kAngleFromLine)
    Angle_Constraint_Lines(fromLine);
  else
    Delete_Lines_Crossing_Fence();
}

void runItem(int item, int& mode) {
  int fromXAxis = 0;
  switch (item) {
    case kAdd: Add_Lines_Command(mode, fromXAxis); break;
    case kDelete: deleteLines(mode); break;
    case kStretch: Stretch_Line_Command(mode); break;
    case kLineType: Choose_Line_Type(mode); break;
    case kChangeAttributes:
      Apply_Text_Style();
      Change_Line_Attributes(mode);
      break;
    case kPen: Choose_Pen(); break;
    case kMerge: Merge_Lines_Command(mode); break;
    case kParallel: Parallel_Lines_Command(mode); break;
    case kBreak: Break_Command(mode); break;
    case kAlign: Align_Command(mode); break;
    case kSetTerminator: Set_Terminator_Command(); break;
    case kConstraintsAndFence: constraintsOrFence(mode); break;
    default: Line_Option_Dispatch(); break;  // item 1 and every item outside 1 to 13
  }
}

void runOption(int option, int flag) {
  switch (option) {
    case kBoxOption: Box_Command(); break;
    case kTangentOption: Tangent_To_Circle_Command(); break;
    case kTangentCircleOption: Tangent_Circle_To_Circle_Command(); break;
    case kExtendOption: Extend_Lines_Command(flag); break;
    case kTrimOption: Trim_Lines_Command(flag); break;
    case kPerpendicularOption: Perpendicular_Line_Command(); break;
    case kDivideOption: Divide_Command(); break;
    case kArrowOption: Arrow_Line_Command(); break;
    case kSwapOption: Swap_Direction_Command(flag); break;
    case kSetAnglesOption: Lines_At_Set_Angles_Command(); break;
    default: break;  // no command: the next option is taken
  }
}
}  // namespace

bool Line_Command_Built(int item) {
  // All thirteen items are listed, so false means a number outside 1 to 13; a new item needs a
  // case here as well as in runItem.
  switch (item) {
    case kOptions:
    case kAdd:
    case kDelete:
    case kStretch:
    case kChangeAttributes:
    case kMerge:
    case kBreak:
    case kAlign:
    case kLineType:
    case kPen:
    case kParallel:
    case kSetTerminator:
    case kConstraintsAndFence: return true;
    default: return false;
  }
}

void Line_Option_Dispatch() {
  for (;;) {
    int option = 0, flag = 0;
    yvTakeMenuOption(option, flag);
    // This is the sole way out of the loop: an unknown option with a flag of 2 or less runs
    // nothing and the next one is taken. The same flag serves as the mode of the extend, trim and
    // swap commands.
    if (flag > kLastOptionFlag) return;
    runOption(option, flag);
  }
}

void Line_Command_Group(int& item, int& mode) {
  // The layer question is settled from the item as it stands before the runner receives item and
  // mode by reference.
  yv::command_group::runEntityItem(kCommandCode, checksLayer(item), runItem, item, mode);
}

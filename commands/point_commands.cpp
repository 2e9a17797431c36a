/*
 * Runs one point command by item number, between Begin_Command and End_Entity_Command. Adding and
 * moving share Place_Point_Command, told apart by its first argument, 0 or 1; moving also switches
 * the point markers on beforehand and off afterwards. The mode travels by reference, so an axis
 * item's choice reaches the caller.
 */
#include "commands/point_commands.h"

#include "base/engine_reset.h"
#include "base/pending.h"
#include "commands/command_end.h"
#include "commands/point_deletion.h"
#include "commands/point_display.h"
#include "commands/point_placement.h"
#include "console/prompt_line.h"
#include "display/entity_drawing.h"
#include "links/command_start.h"

namespace {
using namespace yv::point_group;

constexpr int kNoticeMessage = 80;
constexpr int kFromMenu = 0, kAdding = 0;
constexpr int kOneSymbolAtATime = 0, kByProgram = 1;

void runItem(int item, int& mode) {
  switch (item) {
    case kAdd: {
      int adding = kAdding;
      Place_Point_Command(adding, mode);
      break;
    }
    case kDelete: Delete_Points(mode); break;
    case kMove: Move_Points_Command(mode); break;
    case kLocalZ:
      // Replaces whatever mode came in: item 5 called with mode 1 moves with mode 5, and the
      // caller finds 5 afterwards.
      mode = kMoveAlongZ;
      Move_Points_Command(mode);
      break;
    case kAdjust: Adjust_Point_Position(); break;
    case kZZero: Flatten_To_Z_Zero(kFromMenu); break;
    case kLocalX:
      mode = kMoveAlongX;
      Move_Points_Command(mode);
      break;
    case kLocalY:
      mode = kMoveAlongY;
      Move_Points_Command(mode);
      break;
    case kExtract: Extract_Symbol_Points(kOneSymbolAtATime); break;
    case kExtractByProgram: Extract_Symbol_Points(kByProgram); break;
    case kStoreVariables: Store_Point_Variables(); break;
    case kNoticeOnly: Prompt_Message(kNoticeMessage); break;
    default: Insert_Extent_Points(); break;  // item 1 and every item outside the table
  }
}
}  // namespace

int Point_Command_Group(int& item, int& mode) {
  int code = 0;
  Begin_Command(code);
  runItem(item, mode);
  End_Entity_Command();
  return 0;
}

bool Point_Command_Group_Built(int /*item*/) { return true; }

void Move_Points_Command(int mode) {
  Show_Points_Mode(1);
  int moving = 1;
  Place_Point_Command(moving, mode);
  // Puts back the display word saved by the call with 1; this comes before the redraw so that the
  // picture is drawn under the original setting.
  Show_Points_Mode(0);
  Redraw_Picture();
}

/*
 * Routes each Curve menu item to its command. Curve_Command_Group sends tracing straight to the
 * boundary trace and hands the other items to the shared entity-item runner, which gets runItem as
 * its callback and checksLayer's answer as a flag.
 */
#include "commands/curve_commands.h"

#include "commands/curve_add.h"
#include "commands/curve_edits.h"
#include "commands/entity_group_item.h"
#include "console/pen_settings.h"
#include "database/pick_deletion.h"
#include "graphics/line_type_choice.h"
#include "console/drawing_settings.h"
#include "solids/trace_boundary.h"

using namespace yv::curve_group;

namespace {

bool checksLayer(int item) {
  return item == kAdd || item == kChange || item == kUnpack || item == kBreak;
}

// The default branch takes kArcRadius as well as item numbers without a case, so a new item needs
// a case of its own or it opens the arc radius edit.
void runItem(int item, int& mode) {
  switch (item) {
    case kAdd: {
      int kind = 0;
      Add_Curve_Command(kind);
      break;
    }
    case kDelete: Delete_Curves_By_Picking(mode); break;
    case kFix: Fix_Curve_Command(mode); break;
    case kLineType: Choose_Line_Type(mode); break;
    case kChange:
      Apply_Text_Style();
      Change_Curve_Command(mode);
      break;
    case kPen: Choose_Pen(); break;
    case kUnpack: Unpack_Curve_Command(mode); break;
    case kMerge: Merge_Curves_Command(); break;
    case kBreak: Break_Curve_Command(); break;
    case kBlank: Blank_Curve_Portion_Command(mode); break;
    case kPoints: Curve_Point_Command(mode); break;
    case kSwap: Swap_Curve_Direction_Command(); break;
    default: Edit_Polyline_Arc_Radius(); break;
  }
}

}  // namespace

// Every item of the group is built; tracing a polyline runs the surface
// commands' boundary trace in its curve mode.
bool Curve_Command_Group_Built(int) { return true; }

void Curve_Command_Group(int& item, int& mode) {
  if (item == kTrace) {
    // Tracing gets its own item and mode variables, so the caller's item and mode keep their
    // values.
    int subItem = yv::trace_boundary::kTrace, traceMode = yv::trace_boundary::kCurveMode;
    Trace_Boundary_Command(subItem, traceMode);
    return;
  }
  yv::command_group::runEntityItem(0, checksLayer(item), runItem, item, mode);
}

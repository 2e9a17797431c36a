// The Surface menu: adding planes and compound surfaces and solids,
// deleting them, their normals, attributes, hatching, fills and visibility,
// tracing outlines, and the option list of further plane tools.
#include "solids/surface_commands.h"

#include "commands/command_end.h"
#include "console/command_not_available.h"
#include "console/pen_settings.h"
#include "database/edit_permission.h"
#include "database/pick_deletion.h"
#include "graphics/line_type_choice.h"
#include "gui/command_path.h"
#include "links/command_start.h"
#include "solids/closed_boundary_trace.h"
#include "solids/compound_input.h"
#include "solids/compound_kind.h"
#include "solids/facet_cache.h"
#include "solids/plane_creation_list.h"
#include "solids/plane_modify.h"
#include "solids/plane_order.h"
#include "solids/surface_attributes.h"
#include "solids/trace_boundary.h"
#include "solids/unpack.h"

using namespace yv::surface_group;

namespace {

constexpr int kPlainKind = 1;
constexpr int kLayerCheckClass = 1;  // the layer check's class argument for planes
constexpr int kSaveChecks = -2, kChecksOff = 0, kRestoreChecks = 2;  // Set_Merge_Flags codes

// Items whose command edits planes on the current layer.
bool checksLayer(int item) {
  return item == kAdd || item == kAttributes || item == kHatching || item == kFill ||
         item == kTrace;
}

void addCompound() {
  int kindIndex = 0, variant = 0;
  yvTakeMenuOption(kindIndex, variant);
  if (kindIndex < 1 || kindIndex > kKindCount) kindIndex = 1;
  Compound_Kind_Pending.kind = kKinds[kindIndex - 1];
  Add_Compound_Surface();
  Compound_Kind_Pending.kind = kPlainKind;
}

void trace(int sub) {
  Compound_Kind_Pending.kind = kPlainKind;
  if (sub == kAutoTrace) {
    Auto_Trace_Command();
    return;
  }
  int mode = yv::trace_boundary::kPlaneMode;
  Trace_Boundary_Command(sub, mode);
}

// The unpacking stores points and lines as the generators and the hatch
// drawer give them: the point-deletion check flags are put aside, switched
// off (code 0: points and lines at the same place are reused, as merging
// on) and put back afterwards.
void unpack(int sub) {
  Set_Merge_Flags(kSaveChecks);
  Set_Merge_Flags(kChecksOff);
  if (sub == kUnpackHatch)
    Unpack_Hatches();
  else
    Unpack_Compound_Planes();
  Set_Merge_Flags(kRestoreChecks);
}

// Sub 1 the Modify dialog; sub 2 the adjust option the menu preset (1 to 4);
// any other option does nothing.
void adjustOrModify(int sub) {
  if (sub == kModify) {
    Modify_Plane_Command();
    return;
  }
  if (sub != kAdjust) return;
  int option = 0, variant = 0;
  yvTakeMenuOption(option, variant);
  using Adjust = void (*)();
  const Adjust kAdjustOptions[] = {Adjust_Plane_Points, Change_Pipe_Radius, Swap_Plane_Order,
                                   Plane_To_Top};
  if (option >= 1 && option <= 4) kAdjustOptions[option - 1]();
}

void dispatch(int item, int& sub) {
  switch (item) {
    case kAdd: addCompound(); break;
    case kDelete: Delete_Planes_By_Picking(sub); break;
    case kNormal:
      Change_Normal_Command(sub);
      Mark_3D_Facets_Stale();
      break;
    case kLineType: Choose_Line_Type(sub); break;
    case kUnpack: unpack(sub); break;
    case kAttributes: Change_Surface_Attributes_Command(sub); break;
    case kPen: Choose_Pen(); break;
    case kHatching:
      if (sub == kMultiplier)
        Hatch_Multiplier_Command();
      else
        Hatch_Pattern_Command(sub);
      break;
    case kFill:
      if (sub == kSolidFill)
        Solid_Fill_Command();
      else
        Symbol_Fill_Command();
      break;
    case kVisibility:
      Change_Visibility_Command(sub);
      Mark_3D_Facets_Stale();
      break;
    case kTrace: trace(sub); break;
    case kAdjustOrModify: adjustOrModify(sub); break;
    default: Plane_Creation_List(sub); break;
  }
}

}  // namespace

bool Surface_Command_Built(int) { return true; }

void Surface_Command(int& item, int& sub) {
  if (!Surface_Command_Built(item)) {
    Show_Command_Not_Available("Surface", item);
    return;
  }
  int code = 0;
  Begin_Command(code);
  if (checksLayer(item)) {
    int declined = 0;
    Check_Layer_Edit_Allowed(kLayerCheckClass, declined);
    if (declined != 0) return;
  }
  dispatch(item, sub);
  End_Entity_Command();
}

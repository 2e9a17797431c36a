/*
 * Dispatches the Circle menu's items and keeps the state the add commands start from.
 * Circle_Command_Group hands runItem to the shared entity runner, and runItem calls one command
 * per item. For circles and arcs the mode is chosen first, then methodLoop takes a method and runs
 * the add command until no method is left. The group record remembers one method for circles and
 * another for arcs, so changing mode brings back the last one used there.
 */
#include "commands/circle_commands.h"

#include "commands/add_arc.h"
#include "commands/add_circle.h"
#include "commands/centre_lines.h"
#include "commands/circle_edits.h"
#include "commands/fillet_radius.h"
#include "console/drawing_settings.h"
#include "console/pen_settings.h"
#include "graphics/line_type_choice.h"
#include "commands/circle_group_state.h"
#include "commands/entity_group_item.h"
#include "console/option_lists.h"
#include "console/typed_input.h"
#include "database/pick_deletion.h"
#include "graphics/pen_state.h"
#include "gui/command_path.h"

using namespace yv::circle_group;

namespace {

constexpr int kLastGoodStatus = 2;

bool checksLayer(int item) {
  return item == kAddCircles || item == kTransform || item == kChangeAttributes ||
         item == kEllipse || item == kCentreLines;
}

// One menu choice runs one add command: the preset is taken once, and the
// second pass finds it gone.
void methodLoop() {
  for (;;) {
    int status = 0;
    Take_Circle_Method(status);
    if (status > kLastGoodStatus) return;
    Restore_Attributes();
    Add_Circle_Command();
  }
}

void runItem(int item, int& mode) {
  switch (item) {
    case kAddCircles:
      // Circles begin with the remembered sides and restored attributes. The arc case only selects
      // its mode, so the current number of sides stays as it is.
      Start_Circle_Mode(0);
      methodLoop();
      break;
    case kAddArcs:
      Select_Circle_Mode(1);
      methodLoop();
      break;
    case kEllipse: Add_Ellipse_Command(); break;
    case kTransform: Transform_Circle_Command(); break;
    case kBreak: Break_Circle_Command(mode); break;
    case kLineType: Choose_Line_Type(mode); break;
    case kChangeAttributes:
      Apply_Text_Style();
      Change_Circle_Attributes(mode);
      break;
    case kPen: Choose_Pen(); break;
    case kFilletRadius: Edit_Fillet_Radius_Command(); break;
    case kCentreLines: Centre_Lines_Command(); break;
    case kDelete: Delete_Circles_By_Picking(mode); break;
    case kSides: Set_Circle_Sides(); break;
    case kSwapDirection: {
      int status = 0;
      Swap_Circle_Direction(status);
      break;
    }
    default: Circle_Options_Group(); break;
  }
}

}  // namespace

// Every item reaches a command: those without one of their own the Options.
bool Circle_Command_Group_Built(int /*item*/) { return true; }

void Circle_Command_Group(int& item, int& mode) {
  yv::command_group::runEntityItem(0, checksLayer(item), runItem, item, mode);
}

void Take_Circle_Method(int& status) {
  Circle_Group_State_Record& s = Circle_Group_State;
  for (;;) {
    int option = 0;
    yvTakeMenuOption(option, status);
    if (status > kLastGoodStatus) return;
    s.currentMethod = option;
    // Arc methods are stored as they come; the tangent list below is for circles only.
    if (s.arcFlag != 0) {
      s.rememberedArcMethod = option;
      return;
    }
    if (option == kTangentListMethod && status == kTangentListStatus) {
      int choice = 0, kind = 0;
      Choose_Option(choice, kTangentListFirst, kTangentListCount, kind, kTangentListTitle);
      // A cancelled list stores no remembered method and goes back for another preset, whose
      // status can then end the loop.
      if (kind > kLastGoodStatus || choice <= 0) continue;
      // The third entry of the list gives method 13.
      s.currentMethod = kTangentListMethod + choice;
    }
    s.rememberedCircleMethod = s.currentMethod;
    return;
  }
}

void Select_Circle_Mode(int arcFlag) {
  Circle_Group_State_Record& s = Circle_Group_State;
  s.arcFlag = arcFlag;
  s.currentMethod = arcFlag != 0 ? s.rememberedArcMethod : s.rememberedCircleMethod;
}

void Start_Circle_Mode(int arcFlag) {
  // The remembered number overwrites the current one at every start, so a change made to segments
  // alone would be lost here.
  Circle_Group_State.segments = Circle_Group_State.rememberedSegments;
  Circle_Group_State.arcFlag = arcFlag;
  Restore_Attributes();
  Select_Circle_Mode(arcFlag);
}

void Set_Circle_Sides() {
  Circle_Group_State_Record& s = Circle_Group_State;
  int answer = s.segments, status = 0;
  Ask_Int(kSidesMessage, s.segments, answer, kFewestSides, kMostSides, status);
  if (status == 0) s.segments = answer;
  // Both copies are set, so that Start_Circle_Mode brings the new number back. After a refused
  // answer the current number becomes the remembered one.
  s.rememberedSegments = s.segments;
}

#include "symbols/symbol_move.h"

#include <cmath>
#include <string>

#include "attributes/schematic_symbol_move.h"
#include "commands/move_copy.h"
#include "console/locator_point.h"
#include "console/point_input.h"
#include "console/point_prompts.h"
#include "console/prompt_line.h"
#include "console/typed_input.h"
#include "console/value_entry.h"
#include "database/entities.h"
#include "database/entity_operations.h"
#include "database/entity_picking.h"
#include "database/journal.h"
#include "database/packed_pairs.h"
#include "display/capture_buffer.h"
#include "display/entity_drawing.h"
#include "graphics/pen_moves.h"
#include "gui/command_path.h"
#include "symbols/symbol_strings.h"
#include "symbols/symbol_text_queries.h"
#include "symbols/text_commands.h"
#include "symbols/text_frames.h"
#include "symbols/text_input.h"
#include "symbols/text_settings.h"

using namespace yv::symbol_move;

Symbol_Move_State Symbol_Move_Settings;

namespace {

constexpr int kPickOrdinary = 5, kPickModeKind = 2, kAnyKind = 7;
constexpr double kLeastMargin = 0.1, kMostMargin = 10.0;
constexpr int kPlacementFailed = 8;
constexpr int kMoveOnly = 1, kRotationFollows = 2;
constexpr double kKeepAngles = -1e19;

// What one run of the command does with each picked symbol.
struct Move_Plan {
  int option = 0;       // the placement mode handed to the reference placement
  bool rotate = false;  // turned by dragging after it is placed
  bool rotateOnly = false;
  bool rotateThenMove = false;
  bool dragCopies = false;  // every point given receives a copy
  int pickKind = kPickOrdinary;
  double step = 0.0;  // the angle step, 0 none
  double offset[3] = {0.0, 0.0, 0.0};
};

bool placementOption(int option) {
  return option == kLine || option == kCircle || option == kSymbol || option == kPoint;
}

// The values a relative placement asks first; false when cancelled.
bool askPlacement(int option, Move_Plan& plan) {
  if (option % 10 >= kSymbol) {
    Prompt_Message(kOffsetMessage);
    int mode = 99, status = 0;
    Parse_Typed_Point(plan.offset[0], plan.offset[1], plan.offset[2], mode, status);
    plan.option = option;
    return status == 0;
  }
  int mode = option, cancelled = 0;
  double distance = 0;
  Ask_Placement_Options(option == kLine ? 3 : 2, mode, distance, 0, cancelled, kOptionsTitle);
  plan.option = mode;
  plan.offset[1] = distance;
  return cancelled == 0;
}

bool askStep(Move_Plan& plan) {
  double step = 0;
  int status = 0;
  Ask_Real(kStepMessage, Symbol_Move_Settings.angleStep, step, 0.0, 360.0, status);
  if (status != 0) return false;
  Symbol_Move_Settings.angleStep = step;
  if (step > 1.0) Point_Input_State.angleIncrement = step;
  plan.step = step;
  return true;
}

// Option 10: the text blanking switched over; switched on, its margin
// factor is asked (a cancel leaves the factor).
void toggleBlanking() {
  Text_Gap_Settings_Record& g = Text_Gap_Settings;
  g.option = g.option != 0 ? 0 : 1;
  if (g.option == 0) return;
  double factor = g.factor;
  int status = 0;
  Ask_Real(kMarginMessage, g.factor, factor, kLeastMargin, kMostMargin, status);
  if (status == 0) g.factor = factor;
}

// The plan of one placement option; false when there is none or the
// values it asks first were cancelled.
bool planFor(int option, int variant, Move_Plan& plan) {
  if (option == 0) return false;
  if (option == kCopyDrag) {
    plan.dragCopies = true;
    plan.pickKind = kAnyKind;
    return true;
  }
  if (placementOption(option)) return askPlacement(option, plan);
  plan.rotate = true;
  plan.rotateOnly = option == kRotate;
  plan.rotateThenMove = option == kRotateMove;
  return variant != kAngleConstraint || askStep(plan);
}

// The plan of the preset option; false ends the command. The blanking and
// pick-mode options change their setting and take the next option.
bool planOf(int subItem, Move_Plan& plan) {
  if (subItem == kOneSymbol) return true;
  int option = 0, variant = 0;
  for (;;) {
    yvTakeMenuOption(option, variant);
    if (option == kBlanking) {
      toggleBlanking();
      continue;
    }
    if (option == kPickMode) {
      plan.pickKind = kPickModeKind;
      continue;
    }
    break;
  }
  return planFor(option, variant, plan);
}

// The new place of symbol n, measured in its own settings; false when the
// placement was cancelled.
bool moveSymbol(int n, const Move_Plan& plan, bool rotateAfter) {
  double width = 0, height = 0, x = 0, y = 0, z = 0;
  Symbol_Text_Extent(n, 0, width, height, x, y, z);
  double cosine = Text_Settings.cosine, sine = Text_Settings.sine;
  int mode = plan.option, number = 0, status = 0;
  Place_By_Reference(mode, number, x, y, z, cosine, sine, plan.offset[0], plan.offset[1],
                     plan.offset[2], status);
  if (status >= kPlacementFailed) return false;
  if (std::abs(plan.option) == kLineCentred)
    Centre_On_Placement(plan.option < 0, width, height, cosine, sine, x, y);
  Set_Text_Scale(cosine, sine, 0);
  int direction = 0;
  Pack_Scale_Pair(direction, cosine, sine);
  Set_Symbol_Placement(n, x, y, z, direction, rotateAfter ? kRotationFollows : kMoveOnly,
                       kKeepAngles, 0, 0);
  return true;
}

void rotateSymbol(int n, const Move_Plan& plan) {
  double width = 0, height = 0, x = 0, y = 0, z = 0;
  Symbol_Text_Extent(n, 0, width, height, x, y, z);
  Drag_Rotate_Current_Symbol(n, plan.step);
}

// The symbol captured at its insertion point, so that the point input draws
// it at the pointer while the next point is awaited.
void captureSymbol(int n, const double* insertion) {
  Set_Capture_Mode(1, insertion[0], insertion[1], insertion[2]);
  Draw_Symbol_Entity(n, 0);
  End_Capture();
}

// Option 8: a copy of the symbol at every point given, each framed and
// drawn, until no point is given; the symbol follows the pointer meanwhile.
void dragCopies(int n) {
  double insertion[3] = {0, 0, 0};
  Get_Symbol_Position(n, insertion[0], insertion[1], insertion[2]);
  for (;;) {
    captureSymbol(n, insertion);
    double at[3] = {0, 0, 0};
    int number = 0, flag = 0;
    Get_Point_Keyed(-kCopyPointMessage, at[0], at[1], at[2], number, flag);
    int copy = 0;
    if (number != 0) Copy_Symbol_Transformed(n, at, copy, -1);
    if (copy == 0) break;
    Text_Frame(copy, 0);
    Draw_Symbol_Entity(copy, 0);
  }
  // The drag ends with the copies.
  Set_Capture_Mode(0, insertion[0], insertion[1], insertion[2]);
}

void treat(int n, const Move_Plan& plan) {
  if (plan.dragCopies) return dragCopies(n);
  if (plan.rotateOnly) return rotateSymbol(n, plan);
  if (plan.rotateThenMove) {
    rotateSymbol(n, plan);
    moveSymbol(n, plan, false);
    return;
  }
  if (moveSymbol(n, plan, plan.rotate) && plan.rotate) rotateSymbol(n, plan);
}

}  // namespace

void Centre_On_Placement(bool across, double width, double height, double cosine, double sine,
                         double& x, double& y) {
  if (!across) {
    x -= 0.5 * width * cosine;
    y -= 0.5 * width * sine;
  } else {
    x += 0.5 * height * sine;
    y -= 0.5 * height * cosine;
  }
}

bool Move_Symbols_Built(int subItem, int kind, int option) {
  if (kind != kOrdinaryKind) return false;
  if (subItem == kOneSymbol) return true;
  return placementOption(option) || option == kRotate || option == kMoveRotate ||
         option == kRotateMove || option == kCopyDrag || option == kBlanking || option == kPickMode;
}

void Move_Symbols_Command(int subItem, int kind) {
  if (Journal.replaying == 0) Prompt_Message(kind == kBitmapKind ? kBitmapMessage : kMoveMessage);
  Move_Plan plan;
  if (!planOf(subItem, plan)) return;
  // Measuring makes each symbol's settings current: the user's come back
  // when the command ends.
  const Text_Settings_Record kept = Text_Settings;
  int undone = 0, moves = 0;
  for (;;) {
    int n = 0, key = 0, confirmed = 0;
    double x = 0, y = 0, z = 0;
    Pick_Symbol(n, x, y, z, key, confirmed, plan.pickKind);
    if (key == yv::pick_loop::kMiddleButton) {
      // The second button takes the last move of this command back, once;
      // before any move it takes nothing back.
      if (undone == 0 && moves > 0)
        Undo_Steps(0);
      else
        Show_Message(kNoMoreUndo);
      ++undone;
      continue;
    }
    if (key != yv::pick_loop::kLeftButton || n < 1) break;
    undone = 0;
    Journal_Step(0);
    // A relay or contact takes its relay's texts along.
    const Schematic_Move_Note note =
        plan.dragCopies ? Schematic_Move_Note{} : Begin_Schematic_Symbol_Move(n);
    treat(n, plan);
    End_Schematic_Symbol_Move(n, note);
    ++moves;
    if (subItem == kOneSymbol) break;
  }
  Text_Settings = kept;
}

void Move_Symbol_Command(int n, int mode, int option) {
  if (mode != kOneSymbol || n < 1) return;
  Move_Plan plan;
  if (!planFor(option, 0, plan)) return;
  const Text_Settings_Record kept = Text_Settings;
  Journal_Step(0);
  const Schematic_Move_Note note = Begin_Schematic_Symbol_Move(n);
  treat(n, plan);
  End_Schematic_Symbol_Move(n, note);
  Text_Settings = kept;
}

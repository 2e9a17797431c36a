// The placement methods of the Point menu's add and move commands: the
// dispatch by preset method and the free, relative and polar methods.
#include "commands/point_placement.h"

#include <cmath>

#include "base/engine_reset.h"
#include "commands/point_commands.h"
#include "commands/point_placement_steps.h"
#include "console/output_areas.h"
#include "console/point_input.h"
#include "console/prompt_line.h"
#include "console/value_entry.h"
#include "database/entity_operations.h"
#include "database/journal.h"
#include "database/point_operations.h"
#include "database/point_store.h"
#include "display/entity_drawing.h"
#include "geometry/local_axes.h"
#include "geometry/spacing_prompt.h"
#include "graphics/highlight_state.h"
#include "gui/command_path.h"

// Takes the placement method from the menu, runs it and asks again until the menu reports the end.
// Place_Point_Command gets the choice through Take_Point_Method and passes it to runMethod, while
// the axis modes go straight to the free method. The free, relative and polar methods loop by
// themselves and hand each finished position to steps::place. During a free move Point_Drag names
// the dragged point and Drag_Origin its starting place, so that Restore_Dragged_Point can put it
// back.
YV_ENGINE_RECORD(Drag_Origin_Record, Drag_Origin);

namespace {
using namespace yv::placement;
namespace steps = yv::placement_steps;

constexpr int kMovingPrompt = 468, kAddingPrompt = 270;
constexpr int kRelativeMoving = 473, kRelativeAdding = 275, kPolarPrompt = 276;
constexpr int kOffsetPrompt = 556, kPolarOffsetPrompt = 557, kNotWhenMoving = 159;
constexpr int kFreeDrag = 11;
constexpr int kDefaultShown = 99, kAsTyped = -99;
constexpr double kDegree = 3.14159265358979323846 / 180.0;
constexpr int kDrawingArea = 1;
constexpr int kOptionNotTaken = 3;

// The offsets typed last, offered as the next default.
struct Typed_Offsets {
  // Held along the local axes and shared by the relative and polar methods.
  double d[3] = {};
};
Typed_Offsets g_offsets;
YV_ENGINE_RESET_HOOK([] { g_offsets = Typed_Offsets{}; });

void runMethod(int p, int method, int flag, int spacingMode, int count) {
  switch (method) {
    case kRelative: Place_Point_Relative(p); break;
    case kPolar: Place_Point_Polar(p); break;
    case kToLine: Place_Point_To_Line(p); break;
    case kToLinePolar: Place_Point_To_Line_Polar(p); break;
    case kOnLineOrCircle: Place_Point_On_Line_Or_Circle(p, flag); break;
    case kSpaced:
      if (p == 0) {
        Place_Points_Spaced(p, spacingMode, count);
      } else {
        // Spacing lays out several new points, so a move gets a message and the free method
        // instead.
        Prompt_Message(kNotWhenMoving);
        Place_Point_Free(p, kNoAxis, 0);
      }
      break;
    case kTwoLines: Place_Point_Two_Lines(p); break;
    case kLineCircle: Place_Point_Line_Circle(p); break;
    case kTwoCircles: Place_Point_Two_Circles(p); break;
    default: Place_Point_Free(p, kNoAxis, 0); break;
  }
}

// The typed offset (dx, dy, dz) or polar offset; false when cancelled.
bool askOffsets(int message, int kind, double& a, double& b, double& c) {
  Open_Message_Window();
  Show_Message(message);
  a = g_offsets.d[0];
  b = g_offsets.d[1];
  c = g_offsets.d[2];
  int status = 0;
  Parse_Typed_Point(a, b, c, kind, status);
  if (status != 0) return false;
  double la = a, lb = b, lc = c;
  World_To_Local(la, lb, lc);
  g_offsets.d[0] = la;
  g_offsets.d[1] = lb;
  g_offsets.d[2] = lc;
  return true;
}

// Relative (polar false) and polar offsets from a reference point.
void placeByOffset(int p, bool polar) {
  if (polar)
    Show_Two_Messages(p == 1 ? kRelativeMoving : kRelativeAdding, kPolarPrompt);
  else
    Show_Message(p == 1 ? kRelativeMoving : kRelativeAdding);
  for (;;) {
    int current = 0;
    if (p == 1 && !steps::pickPointToMove(current)) return;
    Journal_Step(0);
    int reference = 0, status = 0;
    steps::Position r;
    Ask_Point(reference, r.x, r.y, r.z, status);
    if (status > 2) return;
    double a = 0, b = 0, c = 0;
    if (!askOffsets(polar ? kPolarOffsetPrompt : kOffsetPrompt, polar ? kAsTyped : kDefaultShown, a,
                    b, c))
      return;
    // Both offsets and the reference along the local axes, as typed.
    World_To_Local(a, b, c);
    steps::Position n;
    if (polar) {
      n = {r.x + a * std::cos(b * kDegree), r.y + a * std::sin(b * kDegree), r.z + c};
    } else {
      // The sum is made in local axes: a reference at local (10, 5, 0) with offsets (3, -2, 0)
      // gives local (13, 3, 0), which is then turned to world for placing.
      World_To_Local(r.x, r.y, r.z);
      n = {r.x + a, r.y + b, r.z + c};
      Local_To_World(n.x, n.y, n.z);
    }
    steps::place(n, current);
  }
}
}  // namespace

// The spacing pattern is asked only when points are added. A cancel there becomes flag 4, which
// Place_Point_Command treats like any flag above 2, ending before a method runs.
void Take_Point_Method(int p, int& method, int& flag, int& spacingMode, int& count) {
  yvTakeMenuOption(method, flag);
  if (method != kSpaced || p != 0 || flag > 2) return;
  double* s = steps::spacings();
  int mode = 1, status = 0;
  Ask_Spacing_Options(s, yv::spacing::kSlots, mode, count, status);
  if (status != 0) {
    flag = kCancelledFlag;
    return;
  }
  spacingMode = mode == 2 ? kAbsoluteSpacing : kRelativeSpacing;
}

void Place_Point_Command(int& p, int& mode) {
  if (mode != 2) {
    // Modes 3, 4 and 5 become axes 1, 2 and 3; other modes give kNoAxis.
    const int a = mode >= 3 && mode <= 5 ? mode - 2 : kNoAxis;
    Place_Point_Free(p, a, 0);
    return;
  }
  for (;;) {
    int method = 0, flag = 0, spacingMode = kRelativeSpacing, count = 0;
    Take_Point_Method(p, method, flag, spacingMode, count);
    // Method 0 with flag 0 means nothing was chosen; with flag 1 or 2 it goes on as the free
    // method.
    if (flag > 2 || (method == 0 && flag == 0)) return;
    Select_Output_Area(kDrawingArea);
    runMethod(p, method < 1 ? kFree : method, flag, spacingMode, count);
    if (flag >= kOptionNotTaken) return;
  }
}

// Adding stays in the inner loop until a status above 2 and then returns. Moving leaves the inner
// loop after each point, placed or cancelled, and picks the next one; only ending that pick ends
// the method.
void Place_Point_Free(int p, int a, int dimensionOnly) {
  for (;;) {
    int current = 0;
    Show_Message(p == 1 ? kMovingPrompt : kAddingPrompt);
    steps::Position before;
    if (p == 1) {
      if (!steps::pickPointToMove(current, dimensionOnly != 0)) return;
      Get_Point_Xyz(current, before.x, before.y, before.z);
      for (int k = 0; k < 3; ++k) Highlight_State.axisLockPoint[k] = (&before.x)[k];
    }
    for (;;) {
      Journal_Step(0);
      if (current > 0) {
        Point_Entities_Operation(current, yv::entity_mode::kErase);
        // 11 for a free drag; 12, 13 or 14 when it is held to axis X, Y or Z.
        int echo = kFreeDrag + a;
        Set_Highlight(echo);
        Point_Drag.point = current;
        Drag_Origin = {before.x, before.y, before.z};
      }
      int number = 0, status = 0;
      steps::Position n;
      Get_Point(number, n.x, n.y, n.z, status);
      int off = 0;
      Set_Highlight(off);
      if (status > 2) break;
      if (current > 0) {
        Point_Drag.point = 0;
        // The drag is closed and the starting position written back first, so that steps::place
        // finds the record as it was before the drag.
        Put_Point_Xyz(current, before.x, before.y, before.z);
      }
      // A copy, so current keeps its value whatever steps::place does with its argument.
      int placed = current;
      steps::place(n, placed);
      if (p == 1) {
        Redraw_Picture();
        break;  // the next point to move is picked
      }
    }
    // Still set only when the position was cancelled during a drag; the point then goes back to
    // its origin.
    if (Point_Drag.point > 0) {
      Restore_Dragged_Point(Drag_Origin.x, Drag_Origin.y, Drag_Origin.z);
      Point_Drag.point = 0;
      Redraw_Picture();
    }
    if (p == 0) return;
  }
}

void Place_Point_Relative(int p) { placeByOffset(p, false); }
void Place_Point_Polar(int p) { placeByOffset(p, true); }

// Does nothing without a dragged point. It leaves Point_Drag.point set, so the caller clears it
// afterwards.
void Restore_Dragged_Point(double x, double y, double z) {
  if (Point_Drag.point <= 0) return;
  Put_Point_Xyz(Point_Drag.point, x, y, z);
  Point_Entities_Operation(Point_Drag.point, yv::entity_mode::kRedrawNoMarker);
}

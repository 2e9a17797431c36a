/*
 * Turns an anchor corner and a dragged cursor position into a rectangle, optionally held to a
 * height-to-width ratio. The pick sets the constraint and anchor in Area_Pick_State, then asks for
 * the second point while the echo reshapes and draws the box from that same state. The ratio
 * persists between calls, so a call with a negative kind has to set it before a constrained pick
 * relies on it.
 */
#include "display/rectangle_pick.h"

#include <cmath>

#include "base/engine_reset.h"
#include "commands/drag_transform.h"
#include "console/output_areas.h"
#include "console/point_input.h"
#include "console/typed_input.h"
#include "display/drag_echoes.h"
#include "graphics/device_primitives.h"
#include "graphics/highlight_state.h"
#include "graphics/kernel_aliases.h"
#include "graphics/point_wrappers.h"
#include "graphics/text_bridges.h"
#include "graphics/world_coordinates.h"
#include "symbols/symbol_copy_offset.h"

YV_ENGINE_RECORD(Area_Pick_State_Record, Area_Pick_State);

namespace {

using namespace yv::area_pick;

// Narrower centred drags are refused, which keeps dy / dx below from dividing by zero.
constexpr double kLeastWidth = 0.00001;
// Point-input statuses above this are cancels.
constexpr int kLastAnswer = 2;

// Kinds 0 to 7 ask the first corner; 3 to 7 have no rule of their own and
// are free.
int constraintOf(int kind) {
  if (kind == kGivenCentred) return kCentred;
  if (kind == kGivenHeightFollows) return kHeightFollows;
  if (kind == kHeightFollows || kind == kWidthFollows || kind == kCentred) return kind;
  return kFree;
}

void boxEdge(double xa, double ya, double xb, double yb) {
  int dx1 = 0, dy1 = 0, dx2 = 0, dy2 = 0;
  World_To_Device(xa, ya, dx1, dy1);
  World_To_Device(xb, yb, dx2, dy2);
  draw_line_dev(dx1, dy1, dx2, dy2);
}

double signOf(double v) { return v < 0.0 ? -1.0 : 1.0; }

}  // namespace

void Constrain_Rectangle(double x, double y) {
  Area_Pick_State_Record& a = Area_Pick_State;
  // The same position again keeps both corners, the centred one's first
  // corner with them: the echo at every move and the answer at the end
  // meet the same position.
  if (x == a.last[0] && y == a.last[1]) return;
  // A centred box shifts the first corner on one axis only, so both start from the anchor again;
  // otherwise an earlier shift would linger on the other axis.
  a.corner1[0] = a.anchor[0];
  a.corner1[1] = a.anchor[1];
  const double ax = a.anchor[0], ay = a.anchor[1];
  switch (a.constraint) {
    case kHeightFollows:
      // Left of the anchor the last accepted second corner stays. With ratio 0.5 and anchor (0,
      // 0), x = 10 gives (10, 5) whatever y is.
      if (x < ax) return;
      a.corner2[0] = x;
      a.corner2[1] = ay + a.ratio * std::fabs(x - ax);
      break;
    case kWidthFollows:
      if (y < ay) return;
      a.corner2[0] = ax + std::fabs(y - ay) / a.ratio;
      a.corner2[1] = y;
      break;
    case kCentred: {
      const double dx = x - ax, dy = y - ay;
      if (std::fabs(dx) < kLeastWidth) return;
      // With ratio 0.5, a drag from (0, 0) to (10, 9) has d = 2 and gives (0, 2) to (10, 7); a
      // drag to (10, 3) gives (2, 0) to (8, 3).
      if (std::fabs(dy / dx) > a.ratio) {
        // Too tall: the excess height is split evenly above and below.
        const double d = signOf(dy) * (std::fabs(dy) - a.ratio * std::fabs(dx)) / 2.0;
        a.corner1[1] = ay + d;
        a.corner2[0] = x;
        a.corner2[1] = y - d;
      } else {
        const double d = signOf(dx) * (std::fabs(dx) - std::fabs(dy) / a.ratio) / 2.0;
        a.corner1[0] = ax + d;
        a.corner2[0] = x - d;
        a.corner2[1] = y;
      }
      break;
    }
    default:
      a.corner2[0] = x;
      a.corner2[1] = y;
      break;
  }
  // Reached only when the position was accepted, so a refused one is never remembered as the last.
  a.last[0] = x;
  a.last[1] = y;
}

void Draw_Constrained_Box_Echo(double x, double y) {
  Set_Pen_Colour(kEchoPen);
  Constrain_Rectangle(x, y);
  const Area_Pick_State_Record& a = Area_Pick_State;
  const double x1 = a.corner1[0], y1 = a.corner1[1], x2 = a.corner2[0], y2 = a.corner2[1];
  boxEdge(x1, y1, x2, y1);
  boxEdge(x2, y1, x2, y2);
  boxEdge(x2, y2, x1, y2);
  boxEdge(x1, y2, x1, y1);
}

void Draw_Size_Box_Echo(double x, double y) {
  Set_Pen_Colour(kEchoPen);
  // A box placed for a text block grows and shrinks with the symbol scale
  // the user sets while placing it.
  const double s =
      Symbol_Copy_Offset.active != 0 ? Symbol_Copy_Offset.heightScale : Drag_Transform.scale;
  const double farX = x + Area_Pick_State.sizeBox[0] * s;
  const double farY = y + Area_Pick_State.sizeBox[1] * s;
  boxEdge(x, farY, farX, farY);
  boxEdge(farX, y, farX, farY);
}

// The point-input echo codes 76 and 77.
void Echo_Pick_Offset_Line(double x, double y, double) { Draw_Size_Box_Echo(x, y); }
void Echo_Pick_Rectangle(double x, double y, double) { Draw_Constrained_Box_Echo(x, y); }

void Pick_Constrained_Rectangle(double& x1, double& y1, double& x2, double& y2, int kind,
                                int& answer) {
  Area_Pick_State_Record& a = Area_Pick_State;
  if (kind < 0) {
    a.ratio = x2 != 0.0 ? y2 / x2 * View_Transform.aspect : 1.0;
    answer = kind == -1 ? Ask_Yes_No(kKeepRatioQuestion, 1) : -1;
    return;
  }
  // Both ways out below have to clear this again.
  a.busy = 1;
  yvDlgCloseOptions();
  answer = -1;
  Rubber_Band_Off();
  a.constraint = constraintOf(kind);
  double z = 0.0;
  int number = 0, status = 0;
  if (kind <= 7) {
    Cursor_Point_Input(number, x1, y1, z, status, 0);
    if (status > kLastAnswer) {
      a.busy = 0;
      return;
    }
  }
  // Starting everything at the anchor means a second point on the same spot yields an empty
  // rectangle, not the corners of an earlier pick.
  a.anchor[0] = a.corner1[0] = a.corner2[0] = a.last[0] = x1;
  a.anchor[1] = a.corner1[1] = a.corner2[1] = a.last[1] = y1;
  int echo = yv::point_input::kRectangleEcho;
  Set_Highlight(echo);
  double x = x1, y = y1;
  Cursor_Point_Input(number, x, y, z, status, 0);
  int off = 0;
  // Switched off before the status is looked at, so a cancel ends the echo too.
  Set_Highlight(off);
  if (status <= kLastAnswer) {
    Constrain_Rectangle(x, y);
    x1 = a.corner1[0];
    y1 = a.corner1[1];
    x2 = a.corner2[0];
    y2 = a.corner2[1];
    answer = 0;
    // Compares the corner with the raw cursor: the drag to (10, 3) above moved x by 2 and y by 0,
    // so the answer is 1.
    if (a.constraint != kFree) answer = std::fabs(x2 - x) > std::fabs(y2 - y) ? 1 : 0;
  }
  a.busy = 0;
}

// Placing a position relative to a reference entity: offset from a free
// position, across a picked line or circle on the side the user shows, or
// beyond the text of a symbol.
#include <cmath>
#include <cstdlib>

#include "console/point_input.h"
#include "console/point_prompts.h"
#include "console/prompt_line.h"
#include "database/edit_permission.h"
#include "database/entities.h"
#include "database/entity_picking.h"
#include "database/nearest_point.h"
#include "geometry/plane_geometry.h"
#include "graphics/pen_moves.h"
#include "graphics/pen_state.h"
#include "graphics/point_wrappers.h"
#include "symbols/symbol_text_queries.h"
#include "symbols/text_settings.h"

namespace {

constexpr int kCancelled = 3, kFailed = 8;
constexpr int kLinePrompt = 424, kCirclePrompt = 406;
constexpr int kSidePrompt = 388, kSideAfterHandBack = 1241;
constexpr int kSymbolPrompt = 3658, kAnySymbol = 7, kLeftButton = 1;
// Reference kinds by |mode| mod 10; a line is 1, or 11 from its middle.
constexpr int kFreeLine = 1, kMidLine = 11, kCircle = 2, kSymbol = 3;

struct Reference {
  double sx = 0, sy = 0;       // the start S on the entity
  double a = 0, b = 0, c = 0;  // the reference line through S
};

// A line is picked; S is the foot from the cursor (mode 1) or lies half the
// along distance before the line's midpoint (mode 11); the reference line is
// the perpendicular through S.
bool lineReference(int kind, double along, int& number, Reference& r) {
  Prompt_Message(kLinePrompt);
  int line = 0, key = 0;
  double x = 0, y = 0, z = 0;
  Pick_Line_Or_Key(line, x, y, z, key);
  if (key >= kCancelled || line == 0) return false;
  Set_Capture_Mode(0, x, y, z);
  double e[6];
  Get_Line_End_Coords(line, e[0], e[1], e[2], e[3], e[4], e[5]);
  double a = 0, b = 0, c = 0;
  Line_Equation_2D(e[0], e[1], e[3], e[4], a, b, c);
  if (kind == kMidLine) {
    Point_Along_Line_2D(a, b, -along / 2.0, (e[0] + e[3]) / 2.0, (e[1] + e[4]) / 2.0, r.sx, r.sy);
  } else {
    double nx = x, ny = y, nz = z;
    Find_Nearest_Point(nx, ny, nz, number, 1.0f);
    Foot_Of_Perpendicular_2D(a, b, c, x, y, r.sx, r.sy);
  }
  Perpendicular_Line_2D(a, b, r.sx, r.sy, r.a, r.b, r.c);
  return true;
}

// A circle is picked; S is the cursor, the reference line the radial line
// from the centre through it.
bool circleReference(Reference& r) {
  int circle = 0, key = kCirclePrompt;
  Pick_Circle(circle, key, 0.0, 0.0, 0.0);
  if (key != 1 || circle == 0) return false;
  r.sx = Point_Wrapper_State.lastPicked[0];
  r.sy = Point_Wrapper_State.lastPicked[1];
  double ratio = 0, cx = 0, cy = 0, cz = 0, px = 0, py = 0, pz = 0, radius = 0;
  Get_Circle_Ends_Xyz(circle, ratio, cx, cy, cz, px, py, pz, radius);
  Line_Equation_2D(cx, cy, r.sx, r.sy, r.a, r.b, r.c);
  return true;
}

// A symbol is picked; the position lies beyond the end of its text by the
// offset along and across its direction, and takes that direction. The
// caller's text settings are kept: measuring makes the symbol's current.
bool symbolReference(double along, double across, double up, int& number, double& x, double& y,
                     double& z, double& cos, double& sin) {
  Prompt_Message(kSymbolPrompt);
  int n = 0, key = 0, confirmed = 0;
  double px = 0, py = 0, pz = 0;
  Pick_Symbol(n, px, py, pz, key, confirmed, kAnySymbol);
  if (key != kLeftButton || n < 1) return false;
  const Text_Settings_Record kept = Text_Settings;
  double width = 0, height = 0, sx = 0, sy = 0, sz = 0;
  Symbol_Text_Extent(n, 0, width, height, sx, sy, sz);
  const double c = Text_Settings.cosine, s = Text_Settings.sine;
  Text_Settings = kept;
  const double d = width + along;
  x = sx + d * c - across * s;
  y = sy + d * s + across * c;
  z = sz + up;
  cos = c;
  sin = s;
  number = n;
  return true;
}

}  // namespace

void Place_By_Reference(int& mode, int& number, double& x, double& y, double& z, double& cos,
                        double& sin, double along, double across, double up, int& status) {
  number = 0;
  int k = std::abs(mode) % 10;
  int phase = 0;
  if (k == 0 || k >= 4) {
    Get_Point(number, x, y, z, status);
    if (status >= kCancelled) {
      status = kFailed;
      return;
    }
    if (Pen_State.handBack == 0) {
      x += along;
      y += across;
      z += up;
      return;
    }
    // The point input handed a perpendicular (15) or parallel (16) snap
    // back: the position is placed across a line.
    phase = Pen_State.handBack;
    Pen_State.handBack = 0;
    mode = phase == 1 ? -1 : 1;
    k = kFreeLine;
  }
  Reference r;
  if (k == kSymbol) {
    int n = 0;
    if (!symbolReference(along, across, up, n, x, y, z, cos, sin)) {
      status = kFailed;
      return;
    }
    status = 0;
    return;
  }
  const bool found =
      k == kCircle ? circleReference(r) : lineReference(std::abs(mode), along, number, r);
  if (!found) {
    status = kFailed;
    return;
  }
  Prompt_Message(phase != 0 ? kSideAfterHandBack : kSidePrompt);
  double rx = 0, ry = 0, rz = 0;
  int key = 0;
  Get_Point_And_Key(rx, ry, rz, key);
  if (key >= kCancelled) {
    status = kFailed;
    return;
  }
  status = key;
  double fx = 0, fy = 0, dirSin = 0, dirCos = 0, length = 0;
  Foot_Of_Perpendicular_2D(r.a, r.b, r.c, rx, ry, fx, fy);
  Unit_Direction_2D(r.sx, r.sy, fx, fy, dirSin, dirCos, length);
  cos = mode < 1 ? dirCos : dirSin;
  sin = mode < 1 ? dirSin : -dirCos;
  if (phase != 0) {
    x = rx;
    y = ry;
    z = rz;
    mode = 0;
    return;
  }
  x = r.sx + across * dirCos;
  y = r.sy + across * dirSin;
  z = up;
}

// A composite along a curve: the components are offset lines joined with
// mitred corners, their patterns carried on from segment to segment. The
// drawing runs one segment behind the path, since a segment's component
// ends depend on the next corner.
#include <cmath>

#include "display/view_transforms.h"
#include "geometry/view_projection.h"
#include "graphics/composite_components.h"
#include "graphics/composite_line_types.h"
#include "graphics/composite_record_words.h"
#include "graphics/line_patterns.h"
#include "graphics/line_type_table.h"
#include "graphics/pen_moves.h"
#include "graphics/pen_state.h"

using namespace yv::composite;

namespace {

Composite_State_Record& S() { return Composite_State; }
const Line_Type_Record& record() { return Line_Type_Table.current; }

constexpr double kOpposite = 1e-8;  // 1 + dot below this: the path turns back

bool polylinePiece(int k, const Component_Piece&, Component_Piece& p) {
  const Composite_Component_State& c = S().component[k - 1];
  p.fromX = c.start[0];
  p.fromY = c.start[1];
  p.dx = c.offsetPoint[0] - c.start[0];
  p.dy = c.offsetPoint[1] - c.start[1];
  p.length = std::sqrt(p.dx * p.dx + p.dy * p.dy);
  const double P = p.patternLength;
  double position = c.position - c.phase;
  if (P > 0.0) {
    position = std::fmod(position, P);
    if (position < 0.0) position += P;
  } else {
    position = 0.0;
  }
  p.position = position;
  return true;
}

void polylinePieceDone(int k, double, double, double position) {
  Composite_Component_State& c = S().component[k - 1];
  c.position = position;
}

// Cross line between the outermost components' points at this vertex.
void capBetweenOutermost() {
  const Composite_State_Record& s = S();
  if (s.largestComponent == s.smallestComponent) return;
  const double* a = s.component[s.largestComponent - 1].offsetPoint;
  const double* b = s.component[s.smallestComponent - 1].offsetPoint;
  Cap_Between(a[0], a[1], b[0], b[1]);
}

// Every component's pieces start where the last ones left off.
void startPieces() {
  for (int k = 1; k <= componentCount(record()); ++k) {
    Composite_Component_State& c = S().component[k - 1];
    c.start[0] = c.resume[0];
    c.start[1] = c.resume[1];
  }
}

// The pending last segment, its components ending square at the current
// vertex, with the end cap.
void drawPendingSegment() {
  Composite_State_Record& s = S();
  if (s.firstSegment != 0) return;
  startPieces();
  const double c = s.previousDirection[0], sn = s.previousDirection[1];
  for (int k = 1; k <= componentCount(record()); ++k)
    across(s.currentVertex[0], s.currentVertex[1], yv::composite::componentOffsetAcross(k), c, sn,
           s.component[k - 1].offsetPoint);
  Push_View_Mode(0);
  Suspend_Text_Transform(0);
  if ((capFlags(record()) & kCapEnd) != 0) capBetweenOutermost();
  Draw_Composite_Polyline_Components();
  Suspend_Text_Transform(-1);
  Push_View_Mode(-1);
  s.firstSegment = 1;
}

// The segment to (x, y) in direction (ux, uy) becomes the one the next
// vertex joins.
void moveOn(Composite_State_Record& s, double x, double y, double ux, double uy) {
  s.currentVertex[0] = x;
  s.currentVertex[1] = y;
  s.previousDirection[0] = ux;
  s.previousDirection[1] = uy;
}

}  // namespace

void Composite_Polyline_Setup(double x, double y) {
  Composite_State_Record& s = S();
  // A move inside a curve ends the piece drawn so far.
  if (s.polyline != 0 && Get_Drawing_Mode() != 2) drawPendingSegment();
  s.polyline = 1;
  s.firstSegment = 1;
  s.previousVertex[0] = x;
  s.previousVertex[1] = y;
  for (int k = 1; k <= componentCount(record()); ++k) {
    Composite_Component_State& c = s.component[k - 1];
    c.position = 0.0;
    c.phase = 0.0;
    c.joinLength = 0.0;
  }
}

void Composite_Polyline_Segment(double x, double y) {
  Composite_State_Record& s = S();
  const double* from = s.firstSegment != 0 ? s.previousVertex : s.currentVertex;
  const double dx = x - from[0], dy = y - from[1];
  const double L = std::sqrt(dx * dx + dy * dy);
  if (L < kShortestSegment) return;
  const double ux = dx / L, uy = dy / L;
  const int m = componentCount(record());
  if (s.firstSegment != 0) {
    s.previousLength = L;
    if ((capFlags(record()) & kCapStart) != 0)
      Cap_Across(s.previousVertex[0], s.previousVertex[1], ux, uy);
    for (int k = 1; k <= m; ++k) {
      Composite_Component_State& c = s.component[k - 1];
      across(s.previousVertex[0], s.previousVertex[1], componentOffsetAcross(k), ux, uy,
             c.offsetPoint);
      c.resume[0] = c.offsetPoint[0];
      c.resume[1] = c.offsetPoint[1];
    }
    moveOn(s, x, y, ux, uy);
    s.firstSegment = 0;
    return;
  }
  s.currentLength = L;
  const double pc = s.previousDirection[0], ps = s.previousDirection[1];
  const double cross = uy * pc - ux * ps, dot = pc * ux + ps * uy;
  // Turning back on itself the mitre would run off without end: the
  // components end square at the vertex and come back on the other side.
  const bool reversal = std::fabs(1.0 + dot) < kOpposite;
  const double t = reversal ? 0.0 : cross / (1.0 + dot);
  startPieces();
  for (int k = 1; k <= m; ++k) {
    Composite_Component_State& c = s.component[k - 1];
    const double o = componentOffsetAcross(k);
    double a[2];
    across(s.currentVertex[0], s.currentVertex[1], o, pc, ps, a);
    c.offsetPoint[0] = a[0] - t * o * pc;
    c.offsetPoint[1] = a[1] - t * o * ps;
    // The mitre's length along the segment, negative on the inside of the
    // turn (t is above 0 for a left turn, o above 0 on the left).
    c.joinLength = -t * o;
    if (reversal)
      across(s.currentVertex[0], s.currentVertex[1], o, ux, uy, c.resume);
    else {
      c.resume[0] = c.offsetPoint[0];
      c.resume[1] = c.offsetPoint[1];
    }
  }
  if (Arc_Pattern_State.curveMode != 0 && (capFlags(record()) & kCapVertices) != 0)
    capBetweenOutermost();
  Draw_Composite_Polyline_Components();
  s.previousVertex[0] = s.currentVertex[0];
  s.previousVertex[1] = s.currentVertex[1];
  moveOn(s, x, y, ux, uy);
}

void Draw_Composite_Polyline_Components() {
  Composite_State_Record& s = S();
  const double position = Dash_Position.position, P = Dash_Position.length;
  drawComponents(Component_Piece{}, polylinePiece, polylinePieceDone, false);
  for (int k = 1; k <= componentCount(record()); ++k)
    s.component[k - 1].phase = s.component[k - 1].joinLength;
  double next = position + s.previousLength;
  if (P > 0.0) next -= std::trunc(next / P) * P;
  Dash_Position.position = next;
  s.previousLength = s.currentLength;
}

void End_Composite_Polyline() {
  Composite_State_Record& s = S();
  if (s.polyline != 0 && Get_Drawing_Mode() != 2) drawPendingSegment();
  Arc_Pattern_State.curveMode = 0;
  s.polyline = 0;
  s.firstSegment = 1;  // nothing pending
  s.firstDrawn = 0;
  Pen_State.preparedLineType = 0;
  Line_Type_Table.cached = yv::line_type::kReadAgain;
  Pen_State.cachedDevice[0] = Pen_State.cachedDevice[1] = yv::kInvalidDeviceState;
}

// A composite on a fitted circle or arc: the components are concentric
// arcs, each with the main arc's number of repetitions.
#include <algorithm>
#include <cmath>

#include "geometry/drawing_scale.h"
#include "graphics/arc_points.h"
#include "graphics/composite_components.h"
#include "graphics/composite_line_types.h"
#include "graphics/composite_record_words.h"
#include "graphics/line_patterns.h"
#include "graphics/line_type_table.h"
#include "graphics/pen_attributes.h"
#include "graphics/pen_state.h"

using namespace yv::composite;

namespace {

Composite_State_Record& S() { return Composite_State; }

// The largest pattern length of the components, as drawn now.
double largestComponentLength(const Line_Type_Record& r) {
  // Components without a line type are skipped, so a composite of solid lines alone gives 0.
  double P = 0.0;
  for (int k = 1; k <= componentCount(r); ++k) {
    const int type = componentType(r, k);
    if (type <= 0) continue;
    P = std::max(P, std::fabs(yv::storedLineType(type).patternLength()));
  }
  return std::fabs(P * Pen_State.lineTypeScale * Drawing_Scale_Common.displayFactor);
}

// Concentric arcs cover the same angle, so the main chord times the component's radius ratio is
// the component's chord. At ratio 0.95 a chord of 10 becomes 9.5 and a pattern of 20 becomes 19,
// which keeps the repetitions equal. The pattern length set here replaces the one drawComponents
// put in.
bool arcPiece(int k, const Component_Piece& main, Component_Piece& p) {
  const Composite_Component_State& c = S().component[k - 1];
  p.fromX = c.start[0];
  p.fromY = c.start[1];
  p.dx = main.dx * c.ratio;
  p.dy = main.dy * c.ratio;
  p.length = main.length * c.ratio;
  p.patternLength = c.length;
  p.position = c.position;
  return true;
}

// Carries the end point and pattern position over to the next arcPiece, so the component runs on
// without a gap or a restart of its pattern.
void arcPieceDone(int k, double x, double y, double position) {
  Composite_Component_State& c = S().component[k - 1];
  c.start[0] = x;
  c.start[1] = y;
  c.position = position;
}

}  // namespace

void Composite_Arc_Setup(double x, double y) {
  Composite_State_Record& s = S();
  const Line_Type_Record& r = Line_Type_Table.current;
  Dash_Position.length = largestComponentLength(r);
  s.arcSetup = 1;
  s.lastArcPoint[0] = x;
  s.lastArcPoint[1] = y;
  int result = yv::pattern::kNotFitted;
  Fit_Pattern_To_Arc(result);
  if (result == yv::pattern::kTooShort) {
    Pen_State.colourCode = 0;
    Set_Line_Type_Code(0);
    return;
  }
  // Read only after the fit, so that a length changed by it reaches every component.
  const double P = Dash_Position.length;
  const yv::pattern::Arc_Points arc = yv::pattern::arcPoints(Arc_Pattern_State.arcNumber);
  const bool found = arc.valid, reversed = arc.reversed;
  const double *first = arc.first(), *centre = arc.c;
  const double dx0 = first[0] - centre[0], dy0 = first[1] - centre[1], dz0 = first[2] - centre[2];
  const double R = std::sqrt(dx0 * dx0 + dy0 * dy0 + dz0 * dz0);
  const double base = Drawing_Scale_Common.baseScale;
  for (int k = 1; k <= componentCount(r); ++k) {
    Composite_Component_State& c = s.component[k - 1];
    const double o = componentOffset(r, k) * base;
    // Away from the centre for an arc drawn the other way.
    const double f = !found || R == 0.0 ? 0.0 : (reversed ? o / R : -o / R);
    double px = x, py = y;
    if (found) Project_Point_XY(first[0] + dx0 * f, first[1] + dy0 * f, first[2] + dz0 * f, px, py);
    c.start[0] = px;
    c.start[1] = py;
    c.ratio = 1.0 + f;
    c.length = P * c.ratio;
    c.position = 0.0;
  }
}

void Composite_Arc_Segment(double x, double y) {
  Composite_State_Record& s = S();
  const double dx = x - s.lastArcPoint[0], dy = y - s.lastArcPoint[1];
  const double L = std::sqrt(dx * dx + dy * dy);
  if (L == 0.0) return;
  s.lastArcPoint[0] = x;
  s.lastArcPoint[1] = y;
  Draw_Composite_Arc_Components(dx, dy, L);
}

void Draw_Composite_Arc_Components(double dx, double dy, double length) {
  // Start, pattern length and position of the main piece stay 0, since arcPiece takes them from
  // the component's own state.
  Component_Piece main;
  main.dx = dx;
  main.dy = dy;
  main.length = length;
  drawComponents(main, arcPiece, arcPieceDone, true);
}

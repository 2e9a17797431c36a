// The texts of a line type fitted to a circle or arc: placed around the arc
// once per repetition, each along the arc's tangent at its point.
#include <algorithm>
#include <cmath>

#include "graphics/arc_points.h"
#include "graphics/line_patterns.h"
#include "graphics/line_type_table.h"
#include "graphics/line_type_text_scope.h"
#include "graphics/line_type_text_state.h"
#include "graphics/symbol_line_types.h"
#include "symbols/text_drawing.h"
#include "symbols/text_pen_output.h"
#include "symbols/text_settings.h"

using namespace yv::line_type;

namespace {

// The arc being drawn: centre and the point it starts from (its end when it
// runs the other way), both projected; its sweep and sense.
struct Fitted_Arc {
  double cx = 0, cy = 0, sx = 0, sy = 0, sweep = 0;
  bool reversed = false, valid = false;
};

Fitted_Arc fittedArc(int n) {
  Fitted_Arc a;
  const yv::pattern::Arc_Points p = yv::pattern::arcPoints(n);
  if (!p.valid) return a;
  a.reversed = p.reversed;
  bool full = false;
  a.sweep = p.sweep(full);
  const double* from = p.first();
  Project_Point_XY(p.c[0], p.c[1], p.c[2], a.cx, a.cy);
  Project_Point_XY(from[0], from[1], from[2], a.sx, a.sy);
  a.valid = true;
  return a;
}

// The tangent at a point of direction (c, s) from the centre, in the sense
// the arc runs.
void setTangent(double c, double s, bool reversed) {
  if (reversed)
    Set_Text_Scale(s, -c, 0);
  else
    Set_Text_Scale(-s, c, 0);
}

}  // namespace

void Arc_Text_Direction(double x, double y) {
  const int n = Arc_Pattern_State.arcNumber;
  if (n == 0) return;
  const Fitted_Arc a = fittedArc(n);
  const double dx = x - a.cx, dy = y - a.cy, r = std::hypot(dx, dy);
  if (!a.valid || r == 0.0) return;
  setTangent(dx / r, dy / r, a.reversed);
}

void Draw_Texts_Around_Arc() {
  const int reps = Arc_Pattern_State.repetitions, n = Arc_Pattern_State.arcNumber;
  if (reps <= 0 || n == 0 || Line_Type_Text_State.font == 0) return;
  const Fitted_Arc a = fittedArc(n);
  const double r = std::hypot(a.sx - a.cx, a.sy - a.cy);
  if (!a.valid || r == 0.0) return;
  const double a0 = Direction_Angle((a.sx - a.cx) / r, (a.sy - a.cy) / r);
  const double step = a.sweep / reps, sense = a.reversed ? -1.0 : 1.0;
  const double P = Dash_Position.length, scale = Line_Type_Text_Scale();
  const Line_Type_Record& type = Line_Type_Table.current;
  for (int rep = 1; rep <= reps; ++rep)
    for (int i = 1; i <= kMaxElements; ++i) {
      const Line_Type_Text_Entry* e = yv::lineTypeText(i);
      if (e == nullptr) continue;
      const double f = P > 0.0 ? type.real4(kTextPlace + 4 * (i - 1)) / P : 0.0;
      const double angle = a0 + sense * (rep - 1 + f) * step;
      // Texts across to the left of the way the arc runs.
      const double radius = r - sense * type.real4(kTextAcross + 4 * (i - 1)) * scale;
      const double c = std::cos(angle), s = std::sin(angle);
      Line_Type_Text_Scope scope;
      setTangent(c, s, a.reversed);
      yv::setLineTypeTextParams(Text_Settings.cosine, Text_Settings.sine, scale * e->heightFactor,
                                1.0);
      // The text's own strokes are not fitted to the arc.
      Arc_Pattern_State.arcNumber = 0;
      int status = yv::text_draw::kNeverInterrupt;
      Draw_Text_String(e->text, static_cast<int>(e->text.size()), a.cx + radius * c,
                       a.cy + radius * s, 0.0, e->width, e->height, 0, status);
      Arc_Pattern_State.arcNumber = n;
    }
}

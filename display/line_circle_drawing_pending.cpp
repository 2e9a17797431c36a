#include <cmath>

#include "base/pending.h"
#include "display/entity_drawing.h"
#include "graphics/model_drawing.h"

// Lines and circles of the drawing are not drawn one by one yet.
void Redraw_Line(int /*n*/) { YV_PENDING(); }
void Redraw_Circle(int /*n*/, int /*reverse*/) { YV_PENDING(); }
void Draw_Circle_Entity(int /*n*/, int /*reverse*/) { YV_PENDING(); }
void Draw_Circle_In_Viewports(int /*n*/, int /*reverse*/, int /*arrival*/, int /*keepStyle*/) {
  YV_PENDING();
}

// A circular arc in the plane z = c's z as a fixed number of chords, counter-
// clockwise from s (or from e when reversed); a full circle for a sweep of
// exactly 2 pi. The chord count, the ellipse and the entity extents are the
// arc generator's own.
void Draw_Arc_Geometry(int /*n*/, double sweep, double /*ratio*/, const double* c, const double* s,
                       const double* e, const double* /*w*/, int /*code*/, int reverse,
                       int /*planeCode*/) {
  YV_PENDING();
  constexpr int kChords = 72;
  const double twoPi = 2.0 * std::acos(-1.0);
  const double* from = reverse != 0 ? e : s;
  const double* to = reverse != 0 ? s : e;
  const double r = std::hypot(from[0] - c[0], from[1] - c[1]);
  const double a0 = std::atan2(from[1] - c[1], from[0] - c[0]);
  double span = twoPi;
  if (sweep != twoPi) {
    span = std::atan2(to[1] - c[1], to[0] - c[0]) - a0;
    if (span <= 0) span += twoPi;
  }
  Move_To_XYZ(from[0], from[1], c[2]);
  for (int i = 1; i <= kChords; ++i) {
    const double a = a0 + span * i / kChords;
    Draw_To(c[0] + r * std::cos(a), c[1] + r * std::sin(a), c[2]);
  }
}

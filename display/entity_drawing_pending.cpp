#include <cmath>
#include <cstdlib>

#include "base/pending.h"
#include "database/chains.h"
#include "database/work_arrays.h"
#include "display/entity_drawing.h"
#include "graphics/model_drawing.h"

// The entity display is not built yet: nothing is drawn.
void Redraw_Line(int /*n*/) { YV_PENDING(); }
void Redraw_Curve(int /*n*/, int /*colour*/) { YV_PENDING(); }
void Redraw_Circle(int /*n*/, int /*colour*/) { YV_PENDING(); }
void Draw_Symbol_Entity(int /*n*/, int /*colour*/) { YV_PENDING(); }
void Draw_Plane_Entity(int /*n*/, int /*colour*/) { YV_PENDING(); }
void Redraw_Dimension(int /*n*/, int /*colour*/) { YV_PENDING(); }
void Redraw_Picture() { YV_PENDING(); }

// The outline words are those of the plane's chain up to its first 0 word.
void Get_Plane_Points(int n, int& count) {
  YV_PENDING();
  count = 0;
  int word = 0, next = 0;
  Get_Chain_Node(std::abs(n) + Chains.planeOffset, word, next);
  while (word != 0) {
    Set_Work_Int_1(++count, word);
    if (next == 0) break;
    Get_Chain_Node(next, word, next);
  }
}

bool Is_Point_Word(int word) { return std::abs(word) < yv::kPointWordLimit; }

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

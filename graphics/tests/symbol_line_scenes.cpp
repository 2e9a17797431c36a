#include "graphics/tests/symbol_line_scenes.h"

#include "geometry/drawing_scale.h"
#include "graphics/line_patterns.h"
#include "graphics/line_types.h"
#include "graphics/pen_attributes.h"
#include "graphics/styled_drawing.h"
#include "graphics/tests/kernel_strokes.h"

namespace symbolgolden {

namespace {
void useType(int type, int reference, double scale) {
  Pen_State.colourCode = type;
  Pen_State.altAuxCode = reference;
  Pen_State.lineTypeScale = scale;
}
}  // namespace

void forgetSymbolFigure() { Forget_Symbol_Line_Figure(); }

void drawSymbolLines() {
  Drawing_Scale_Common.baseScale = 5.0;  // marks 17.5 units high
  // USER1_YV (one dash) with LTYPE1's circle, along a bent polyline.
  useType(9, 30001, 2.0);
  linegolden::polyline({{15, 140}, {125, 140}, {185, 95}, {185, 20}});
  // USER2_YV with LTYPE2's filled triangle.
  useType(10, 30101, 2.0);
  linegolden::polyline({{15, 110}, {125, 110}});
  // USER3_YV (a gap only): LTYPE1's arrow heads, one mark wide each.
  useType(11, 30007, 1.0);
  linegolden::polyline({{15, 10}, {225, 10}});
  // A fitted circle in USER1_YV with LTYPE1's fence posts.
  useType(9, 30009, 1.5);
  linegolden::chordArc(70, 55, 32, 0.0, 0.0, 72, true);
  Pen_State.colourCode = 0;
  Pen_State.altAuxCode = 0;
  Pen_State.lineTypeScale = 1.0;
  Drawing_Scale_Common.baseScale = 1.0;
}

}  // namespace symbolgolden

#include "graphics/tests/symbol_line_scenes.h"

#include <cmath>

#include "geometry/drawing_scale.h"
#include "graphics/line_patterns.h"
#include "graphics/line_types.h"
#include "graphics/pen_attributes.h"
#include "graphics/styled_drawing.h"
#include "graphics/tests/line_golden_scenes.h"
#include "graphics/tests/pattern_fixture.h"

namespace symbolgolden {

namespace {
constexpr double kPi = 3.141592653589793;

void polyline(std::initializer_list<std::pair<double, double>> points) {
  const auto* p = points.begin();
  Move_To_3D(p->first, p->second, 0.0);
  for (++p; p != points.end(); ++p) Draw_To_3D(p->first, p->second, 0.0);
}

void fittedCircle(double cx, double cy, double r) {
  Arc_Pattern_State = {};
  Arc_Pattern_State.arcNumber = yv::test::storeCircle(cx, cy, cx + r, cy);
  Set_Style_Override(1);
  constexpr int kChords = 72;
  Move_To_3D(cx + r, cy, 0.0);
  for (int i = 1; i <= kChords; ++i) {
    const double a = 2 * kPi * i / kChords;
    Draw_To_3D(cx + r * std::cos(a), cy + r * std::sin(a), 0.0);
  }
  Set_Style_Override(0);
  Arc_Pattern_State = {};
}

void useType(int type, int reference, double scale) {
  Pen_State.colourCode = type;
  Pen_State.altAuxCode = reference;
  Pen_State.lineTypeScale = scale;
}
}  // namespace

void symbolScene(int width, int height) {
  linegolden::kernelScene(width, height);
  Forget_Symbol_Line_Figure();
}

void drawSymbolLines() {
  Drawing_Scale_Common.baseScale = 5.0;  // marks 17.5 units high
  // USER1_YV (one dash) with LTYPE1's circle, along a bent polyline.
  useType(9, 30001, 2.0);
  polyline({{15, 140}, {125, 140}, {185, 95}, {185, 20}});
  // USER2_YV with LTYPE2's filled triangle.
  useType(10, 30101, 2.0);
  polyline({{15, 110}, {125, 110}});
  // USER3_YV (a gap only): LTYPE1's arrow heads, one mark wide each.
  useType(11, 30007, 1.0);
  polyline({{15, 10}, {225, 10}});
  // A fitted circle in USER1_YV with LTYPE1's fence posts.
  useType(9, 30009, 1.5);
  fittedCircle(70, 55, 32);
  Pen_State.colourCode = 0;
  Pen_State.altAuxCode = 0;
  Pen_State.lineTypeScale = 1.0;
  Drawing_Scale_Common.baseScale = 1.0;
}

}  // namespace symbolgolden

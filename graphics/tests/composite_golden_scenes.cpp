// The composite scenes, kept apart from the device fixture, whose records
// share names with the kernel's.
#include "graphics/tests/composite_golden_scenes.h"

#include <cmath>

#include "graphics/composite_line_types.h"
#include "graphics/line_patterns.h"
#include "graphics/pen_attributes.h"
#include "graphics/styled_drawing.h"
#include "graphics/tests/pattern_fixture.h"
#include "gui/line_style_loading.h"

namespace compositegolden {

namespace {

constexpr double kPi = 3.141592653589793;

// An arc about (cx, cy) from angle a0 to a1 (a full circle when equal), as
// the circle drawer draws it: fitted, continuous, its state cleared after.
void arc(double cx, double cy, double r, double a0, double a1) {
  const bool full = a0 == a1;
  const double sweep = full ? 2 * kPi : a1 - a0;
  Arc_Pattern_State = {};
  Arc_Pattern_State.arcNumber =
      yv::test::storeCircle(cx, cy, cx + r * std::cos(a0), cy + r * std::sin(a0), full,
                            cx + r * std::cos(a1), cy + r * std::sin(a1));
  Set_Style_Override(1);
  constexpr int kChords = 72;
  Move_To_3D(cx + r * std::cos(a0), cy + r * std::sin(a0), 0.0);
  for (int i = 1; i <= kChords; ++i) {
    const double a = a0 + sweep * i / kChords;
    Draw_To_3D(cx + r * std::cos(a), cy + r * std::sin(a), 0.0);
  }
  Set_Style_Override(0);
  Composite_State.arcSetup = 0;
  Arc_Pattern_State = {};
}

}  // namespace

int loadCompositeStyle(const std::string& file, const std::string& style) {
  int result = 0;
  lnsLoadStyleByName(file, style, result);
  return result > 0 ? result : 0;
}

void drawCompositeScene(int lineType) {
  // The curve: in curve mode, ended as the curve drawer ends it.
  Pen_State.colourCode = lineType;
  Arc_Pattern_State.curveMode = 1;
  const double points[][2] = {{20, 170}, {120, 170}, {160, 120}, {240, 180}, {300, 120}};
  Move_To_3D(points[0][0], points[0][1], 0.0);
  for (const auto& p : points) Draw_To_3D(p[0], p[1], 0.0);
  End_Composite_Polyline();
  Pen_State.colourCode = lineType;
  arc(80, 60, 40, 0.0, 0.0);
  Pen_State.colourCode = lineType;
  arc(230, 40, 50, 0.2, 2.6);
  Pen_State.colourCode = 0;
}

}  // namespace compositegolden

// The composite scenes, kept apart from the device fixture, whose records
// share names with the kernel's.
#include "graphics/tests/composite_golden_scenes.h"

#include "graphics/composite_line_types.h"
#include "graphics/line_patterns.h"
#include "graphics/pen_attributes.h"
#include "graphics/styled_drawing.h"
#include "graphics/tests/kernel_strokes.h"
#include "gui/line_style_loading.h"

namespace compositegolden {

int loadCompositeStyle(const std::string& file, const std::string& style) {
  int result = 0;
  lnsLoadStyleByName(file, style, result);
  return result > 0 ? result : 0;
}

namespace {
// An arc as the circle drawer draws it: fitted and continuous, the
// composite arc set-up cleared after.
void arc(double cx, double cy, double r, double a0, double a1) {
  linegolden::chordArc(cx, cy, r, a0, a1, 72, true);
  Composite_State.arcSetup = 0;
}
}  // namespace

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

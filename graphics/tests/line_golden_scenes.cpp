// The scenes of the line golden tests, drawn through the kernel's styled
// moves and draws (kept apart from the device fixture, whose records share
// names with the kernel's).
#include "graphics/tests/line_golden_scenes.h"

#include <fstream>

#include "database/tests/drawing_state_reset.h"
#include "display/draw_switches.h"
#include "graphics/attribute_samples.h"
#include "geometry/view_projection.h"
#include "graphics/line_patterns.h"
#include "graphics/pen_attributes.h"
#include "graphics/styled_drawing.h"
#include "graphics/terminators.h"
#include "graphics/tests/kernel_strokes.h"
#include "graphics/tests/pattern_fixture.h"
#include "graphics/view_window.h"
#include "graphics/world_coordinates.h"

namespace linegolden {

void kernelScene(int width, int height) {
  yv::test::clearDrawingState();
  yv::test::useBuiltInLineTypes();
  yv::test::onePixelPerUnitView(width, height);
  Draw_Switches.entityVisible = 1;
  yv::test::plainPenState();
}

// Each built-in dash type on a bent line fitted to its segments and carried
// on across them, and on a circle fitted and not fitted.
void drawDashTypes() {
  for (int t = 1; t <= 8; ++t) {
    const double y = 190.0 - 12.0 * (t - 1);
    Pen_State.colourCode = t;
    polyline({{10, y}, {80, y}, {150, y - 6}});
    Set_Style_Override(1);
    polyline({{170, y}, {240, y}, {310, y - 6}});
    Set_Style_Override(0);
    const double cx = 20.0 + 40.0 * (t - 1);
    Pen_State.colourCode = t;
    chordArc(cx, 60.0, 16.0, 0.0, 0.0, 48, true);
    Pen_State.colourCode = t;
    chordArc(cx, 20.0, 16.0, 0.0, 0.0, 48, false);
  }
  Pen_State.colourCode = 0;
}

// The fifteen shapes at both ends of a line, size code 3 at base scale 2.
void drawTerminatorShapes() {
  Drawing_Scale_Common.baseScale = 2.0;
  for (int shape = 1; shape <= yv::terminator::kShapes; ++shape) {
    const int byte = shape + 16 * 2;
    Pen_State.auxCode = byte | (byte << 8);
    const double y = 214.0 - 14.0 * (shape - 1);
    Draw_Line_With_Terminators(30.0, y, 0.0, 170.0, y, 0.0);
  }
  Pen_State.auxCode = 0;
  Drawing_Scale_Common.baseScale = 1.0;
}

void drawTerminatorList(int itemWidth, int itemHeight) {
  for (int i = 0; i < yv::terminator::kShapes; ++i)
    Draw_Attribute_Sample(yv::samples::kTerminators, i, (i % 3) * itemWidth, (i / 3) * itemHeight,
                          itemWidth, itemHeight, 0);
}

void drawSampleColumns(int kind, int items, int rows, int itemWidth, int itemHeight) {
  for (int i = 0; i < items; ++i)
    Draw_Attribute_Sample(kind, i, (i / rows) * itemWidth, (i % rows) * itemHeight, itemWidth,
                          itemHeight, 0);
}

int lineTypeAfterSample(int kind, int chosen, int current) {
  Pen_State.chosenLineType = chosen;
  Pen_State.colourCode = current;
  Draw_Attribute_Sample(kind, 4, 0, 0, 96, 36, 0);
  const int after = Pen_State.colourCode;
  Pen_State.colourCode = Pen_State.chosenLineType = 0;
  return after;
}

int drawFixtureLines(const std::string& path, int lineType) {
  std::ifstream in(path);
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  int lines = 0;
  Pen_State.colourCode = lineType;
  while (in >> x1 >> y1 >> x2 >> y2) {
    Move_To_3D(x1, y1, 0.0);
    Draw_To_3D(x2, y2, 0.0);
    ++lines;
  }
  Pen_State.colourCode = 0;
  return lines;
}

}  // namespace linegolden

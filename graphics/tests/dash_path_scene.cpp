/*
 * Puts the drawing state, line types, view and pen in a known condition, then draws 300 random
 * strokes reaching past the window. The fixed seed gives both settings of the dash switch the same
 * strokes, so their results can be compared.
 */
#include "graphics/tests/dash_path_scene.h"

#include <random>

#include "database/tests/drawing_state_reset.h"
#include "graphics/dash_path.h"
#include "graphics/device_primitives.h"
#include "graphics/styled_drawing.h"
#include "graphics/tests/kernel_view.h"

namespace dashscene {

void drawRandomDashedLines(int width, int height, bool direct) {
  yv::test::clearDrawingState();
  yv::test::useBuiltInLineTypes();
  yv::test::onePixelPerUnitView(width, height);
  yv::test::plainPenState();
  Pen_State.colourCode = 4;
  Pen_State.lineTypeScale = 0.9;
  yv::pattern::directDashes = direct;
  std::mt19937 rng(5);
  std::uniform_real_distribution<double> x(-0.3 * width, 1.3 * width),
      y(-0.3 * height, 1.3 * height);
  for (int i = 0; i < 300; ++i) {
    Move_To_3D(x(rng), y(rng), 0.0);
    Draw_To_3D(x(rng), y(rng), 0.0);
    // Every fourth stroke continues without a move.
    if (i % 4 == 0) Draw_To_3D(x(rng), y(rng), 0.0);
  }
  yv::pattern::directDashes = true;
}

}  // namespace dashscene

// A line type with a text and a shape character, loaded from a line-style
// file, on a fitted and a carried-on polyline and a fitted circle: the
// memory window against its reference PNG and the SVG output against its
// reference text.
#include "database/pens.h"
#include "graphics/tests/kernel_golden_fixture.h"
#include "graphics/tests/line_type_text_scene.h"

namespace devicetest {
namespace {

using TextLineTypeGolden = KernelGoldenTest;

TEST_F(TextLineTypeGolden, ATextAndAShapeOnPolylinesAndACircle) {
  scene(480, 220);
  yv::resetPenTables();  // pens on, as the pen given back after each text finds them
  // Every drawing colour white: the pen given back after each text takes
  // its entry's colour.
  for (int entry = 1; entry < 16; ++entry) set_pen_rgb(entry, 999999);
  set_device_pen_colour(1);
  const int type = linegolden::loadLineStyle(dataFile("text_line.lns"), "TEXTLINE");
  ASSERT_GE(type, 18);
  linegolden::drawTextLineType(type);
  expectWindowMatches("text_line_type.png");
  expectSvgMatches("text_line_type.svg", [type] { linegolden::drawTextLineType(type); });
}

}  // namespace
}  // namespace devicetest

// A line type with a text and a shape character, loaded from a line-style
// file, on a fitted and a carried-on polyline and a fitted circle: the
// memory window against its reference PNG and the SVG output against its
// reference text.
#include <string>

#include "device_fixture.h"
#include "golden_images.h"
#include "database/pens.h"
#include "graphics/tests/line_type_text_scene.h"
#include "graphics/tests/line_golden_scenes.h"
#include "graphics/tests/svg_capture.h"
#include "platform/window/test.h"

namespace devicetest {
namespace {

constexpr int kWidth = 480, kHeight = 220;

class TextLineTypeGolden : public DeviceTest {
 protected:
  void TearDown() override {
    Svg_Output = Svg_Output_Record{};
    Print_View_Common.printerOutput = 0;
    DeviceTest::TearDown();
  }
  void expectWindowMatches(const char* name) {
    flush_polyline();
    const std::string reference = dataFile(name);
    if (updating()) { ASSERT_TRUE(pl::test::writePng(window(), reference)); }
    Image expected;
    ASSERT_TRUE(readPng(reference, expected)) << reference;
    ASSERT_EQ(expected.width, kWidth);
    ASSERT_EQ(expected.height, kHeight);
    int differing = 0;
    for (int y = 0; y < kHeight; ++y)
      for (int x = 0; x < kWidth; ++x) differing += expected.pixel(x, y) != at(x, y) ? 1 : 0;
    EXPECT_EQ(differing, 0) << name;
  }
};

TEST_F(TextLineTypeGolden, ATextAndAShapeOnPolylinesAndACircle) {
  start(kWidth, kHeight, 1280);
  linegolden::kernelScene(kWidth, kHeight);
  yv::resetPenTables();  // pens on, as the pen given back after each text finds them
  // Every drawing colour white: the pen given back after each text takes
  // its entry's colour.
  for (int entry = 1; entry < 16; ++entry) set_pen_rgb(entry, 999999);
  set_device_pen_colour(1);
  const int type = linegolden::loadLineStyle(dataFile("text_line.lns"), "TEXTLINE");
  ASSERT_GE(type, 18);
  linegolden::drawTextLineType(type);
  expectWindowMatches("text_line_type.png");
  const std::string svg = captureSvg([type] { linegolden::drawTextLineType(type); });
  expectSvgReference(svg, "text_line_type.svg");
}

}  // namespace
}  // namespace devicetest

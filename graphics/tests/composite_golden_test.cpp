// A composite line type loaded from a line-style file and drawn on a curve,
// a circle and an arc onto a memory window, compared with reference files:
// the window's pixels with a PNG and the SVG output with a text file.
#include "device_fixture.h"
#include "golden_images.h"
#include "graphics/tests/composite_golden_scenes.h"
#include "graphics/tests/line_golden_scenes.h"
#include "graphics/tests/svg_capture.h"
#include "platform/window/test.h"

namespace devicetest {
namespace {

class CompositeGoldenTest : public DeviceTest {
 protected:
  void TearDown() override {
    Svg_Output = Svg_Output_Record{};
    Print_View_Common.printerOutput = 0;
    DeviceTest::TearDown();
  }
};

TEST_F(CompositeGoldenTest, ARoadWithCapsOnACurveACircleAndAnArc) {
  constexpr int kWidth = 320, kHeight = 200;
  start(kWidth, kHeight, 1280);
  linegolden::kernelScene(kWidth, kHeight);
  set_pen_rgb(1, 999999);
  set_device_pen_colour(1);
  const int road = compositegolden::loadCompositeStyle(dataFile("composite_styles.lns"), "ROAD");
  ASSERT_GT(road, 0);
  compositegolden::drawCompositeScene(road);
  flush_polyline();
  const std::string reference = dataFile("composite_road.png");
  if (updating()) { ASSERT_TRUE(pl::test::writePng(window(), reference)); }
  Image expected;
  ASSERT_TRUE(readPng(reference, expected)) << reference;
  ASSERT_EQ(expected.width, kWidth);
  ASSERT_EQ(expected.height, kHeight);
  int differing = 0, lit = 0;
  for (int y = 0; y < kHeight; ++y)
    for (int x = 0; x < kWidth; ++x) {
      differing += expected.pixel(x, y) != at(x, y) ? 1 : 0;
      lit += at(x, y) != kBlack ? 1 : 0;
    }
  EXPECT_EQ(differing, 0);
  EXPECT_GT(lit, 1000);
  const std::string elements = captureSvg([road] { compositegolden::drawCompositeScene(road); });
  expectSvgReference(elements, "composite_road.svg");
  EXPECT_NE(elements.find("<polyline"), std::string::npos);
}

}  // namespace
}  // namespace devicetest

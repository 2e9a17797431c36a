// A small drawing of every device primitive, compared with reference files:
// the memory window's pixels with a PNG, the SVG output with a text file, and
// the SVG as rendered by rsvg-convert with the same drawing on the screen.
#include <png.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "device_fixture.h"
#include "golden_images.h"
#include "graphics/tests/svg_capture.h"
#include "platform/window/test.h"

namespace devicetest {
namespace {

constexpr int kSceneWidth = 160, kSceneHeight = 120;

void defineColours() {
  set_pen_rgb(1, 990000);
  set_pen_rgb(2, 9900);
  set_pen_rgb(3, 99);
  set_pen_rgb(4, 999900);
  set_pen_rgb(5, 9999);
  set_pen_rgb(6, 990099);
}

// Buffered polylines and solid fills: what the SVG output also carries.
void drawPolylinesAndFills() {
  set_device_pen_colour(3);
  move_dev(80, 5);
  draw_dev(100, 30);
  draw_dev(120, 5);
  draw_dev(140, 30);
  flush_polyline();
  set_device_pen_colour(4);
  set_device_pen_width(3);
  move_dev(10, 105);
  draw_dev(60, 112);
  flush_polyline();
  set_device_pen_width(1);
  set_device_pen_colour(5);
  const int tx[] = {110, 150, 130}, ty[] = {80, 80, 110};
  fill_polygon(3, tx, ty, 1);
  set_device_pen_colour(6);
  const int sx[] = {70, 100, 100, 70}, sy[] = {85, 85, 105, 105};
  fill_polygon(4, sx, sy, 1);
}

// Everything else: single, dashed, dotted and inverting lines, rectangles,
// pixels, a patterned fill and text.
void drawTheRest() {
  set_device_pen_colour(1);
  draw_line_dev(5, 5, 60, 40);
  draw_rect_dev(5, 60, 40, 80);
  set_device_pen_colour(2);
  set_device_dash_style(1);
  draw_line_dev(5, 50, 150, 50);
  set_device_dash_style(2);
  draw_line_dev(5, 45, 150, 62);
  set_device_dash_style(0);
  set_device_pen_colour(4);
  for (int i = 0; i < 10; ++i) draw_pixel_dev(150 + i % 3, 5 + i);
  set_device_pen_colour(2);
  const int px[] = {45, 65, 65, 45}, py[] = {62, 62, 80, 80};
  fill_polygon(4, px, py, 6);
  set_device_draw_mode(2);
  draw_line_dev(0, 0, 159, 119);
  set_device_draw_mode(0);
  set_device_pen_colour(0);
  draw_text_at(8, 88, "Yorvane", 7);
}

using DeviceGoldenTest = DeviceTest;

TEST_F(DeviceGoldenTest, EveryPrimitiveIntoAMemoryBitmap) {
  start(kSceneWidth, kSceneHeight, 1280);
  defineColours();
  drawPolylinesAndFills();
  drawTheRest();
  const std::string reference = dataFile("device_primitives.png");
  if (updating()) { ASSERT_TRUE(pl::test::writePng(window(), reference)); }
  Image expected;
  ASSERT_TRUE(readPng(reference, expected)) << reference;
  ASSERT_EQ(expected.width, kSceneWidth);
  ASSERT_EQ(expected.height, kSceneHeight);
  int differing = 0;
  for (int y = 0; y < kSceneHeight; ++y)
    for (int x = 0; x < kSceneWidth; ++x) differing += expected.pixel(x, y) != at(x, y) ? 1 : 0;
  EXPECT_EQ(differing, 0);
}

class DeviceSvgGoldenTest : public DeviceTest {
 protected:
  void SetUp() override {
    DeviceTest::SetUp();
    start(kSceneWidth, kSceneHeight, 1280);
  }
};

TEST_F(DeviceSvgGoldenTest, PolylinesAndFillsAsSvgMatchTheScreen) {
  defineColours();
  const std::string elements = captureSvg(drawPolylinesAndFills);
  expectSvgReference(elements, "device_primitives.svg");

  // The same drawing on the screen, and the SVG rendered on black.
  clear_viewport(1);
  drawPolylinesAndFills();
  const Svg_Screen_Match m = matchSvgWithScreen(elements, kSceneWidth, kSceneHeight,
                                                [&](int x, int y) { return at(x, y) != kBlack; });
  if (!m.rendered) GTEST_SKIP() << "rsvg-convert is not installed";
  ASSERT_GT(m.screenLit, 500);
  EXPECT_LE(m.unmatched, m.screenLit / 50);
}

}  // namespace
}  // namespace devicetest

// The temporary clip region in the SVG output: what is drawn while a clip
// rectangle or polygon is set lies inside a clip path, so that the SVG
// rendered shows what the screen shows.
#include <string>

#include "device_fixture.h"
#include "graphics/tests/svg_capture.h"

namespace devicetest {
namespace {

constexpr int kWidth = 120, kHeight = 90;

struct Clip_Case {
  const char* name;
  bool polygon;
};

void drawCrossingLines(bool polygon) {
  if (polygon) {
    const int points[] = {20, 20, 100, 20, 60, 80, 20, 20};
    set_clip_polygon(points, 4);
  } else {
    set_clip_rect(30, 20, 90, 70);
  }
  set_pen_rgb(1, 990000);
  set_device_pen_colour(1);
  set_device_pen_width(3);
  for (int y = 5; y < kHeight; y += 10) {
    move_dev(0, y);
    draw_dev(kWidth - 1, y);
    flush_polyline();
  }
  clear_clip();
  // After the clip is cleared the whole width is drawn again.
  move_dev(0, 2);
  draw_dev(kWidth - 1, 2);
  flush_polyline();
}

class DeviceSvgClip : public DeviceTest, public ::testing::WithParamInterface<Clip_Case> {};

TEST_P(DeviceSvgClip, WhatIsDrawnInsideAClipIsClippedInTheSvgToo) {
  start(kWidth, kHeight, 1280);
  const bool polygon = GetParam().polygon;
  const std::string elements = captureSvg([&] { drawCrossingLines(polygon); });
  EXPECT_NE(elements.find("<clipPath id="), std::string::npos) << elements;
  EXPECT_NE(elements.find("</g>"), std::string::npos) << elements;

  clear_viewport(1);
  drawCrossingLines(polygon);
  EXPECT_EQ(at(5, 25), kBlack) << "the screen drew outside the clip";
  const Svg_Screen_Match m = matchSvgWithScreen(elements, kWidth, kHeight,
                                                [&](int x, int y) { return at(x, y) != kBlack; });
  if (!m.rendered) GTEST_SKIP() << "rsvg-convert is not installed";
  ASSERT_GT(m.screenLit, 300);
  EXPECT_LE(m.unmatched, m.screenLit / 50);
}

INSTANTIATE_TEST_SUITE_P(Shapes, DeviceSvgClip,
                         ::testing::Values(Clip_Case{"Rectangle", false},
                                           Clip_Case{"Polygon", true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace devicetest

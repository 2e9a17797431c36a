#pragma once
// The fixture of the golden tests that draw through the graphics kernel onto
// a memory window: the window's pixels against a reference PNG and the SVG
// output against a reference text.
#include <functional>
#include <string>

#include "device_fixture.h"
#include "golden_images.h"
#include "graphics/tests/line_golden_scenes.h"
#include "graphics/tests/svg_capture.h"
#include "platform/window/test.h"

namespace devicetest {

class KernelGoldenTest : public DeviceTest {
 protected:
  void TearDown() override {
    Svg_Output = Svg_Output_Record{};
    Print_View_Common.printerOutput = 0;
    DeviceTest::TearDown();
  }
  // The device on a window of this size, one pixel per world unit from the
  // lower left, with the built-in line types of a cleared drawing; pen 1
  // draws white.
  void scene(int width, int height) {
    start(width, height, 1280);
    width_ = width;
    height_ = height;
    linegolden::kernelScene(width, height);
    set_pen_rgb(1, 999999);
    set_device_pen_colour(1);
  }
  // The window against its reference PNG (rewritten when updating), with
  // more than `leastLit` pixels lit.
  void expectWindowMatches(const char* name, int leastLit = 100) {
    flush_polyline();
    const std::string reference = dataFile(name);
    if (updating()) { ASSERT_TRUE(pl::test::writePng(window(), reference)); }
    Image expected;
    ASSERT_TRUE(readPng(reference, expected)) << reference;
    ASSERT_EQ(expected.width, width_);
    ASSERT_EQ(expected.height, height_);
    int differing = 0, lit = 0;
    for (int y = 0; y < height_; ++y)
      for (int x = 0; x < width_; ++x) {
        differing += expected.pixel(x, y) != at(x, y) ? 1 : 0;
        lit += at(x, y) != kBlack ? 1 : 0;
      }
    EXPECT_EQ(differing, 0) << name;
    EXPECT_GT(lit, leastLit) << name;
  }
  // The SVG elements of a drawing against their reference text.
  void expectSvgMatches(const char* name, const std::function<void()>& draw) {
    const std::string elements = captureSvg(draw);
    expectSvgReference(elements, name);
    EXPECT_NE(elements.find("<polyline"), std::string::npos) << name;
  }
  int width_ = 0, height_ = 0;
};

}  // namespace devicetest

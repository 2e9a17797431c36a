#pragma once
// A sheet drawn white on the black memory window, checked two ways: the
// window against its reference picture, and the SVG elements of the same
// redraw, drawn by rsvg-convert, against the window's lit pixels.
#include <functional>
#include <string>

#include "graphics/tests/device_fixture.h"
#include "graphics/tests/svg_capture.h"

namespace devicetest {

class SheetGoldenTest : public DeviceTest {
 protected:
  // The window of the sheet's size with what build makes in it; every pen
  // draws white.
  void startSheet(int width, int height, void (*build)()) {
    width_ = width;
    height_ = height;
    start(width, height, 1280);
    build();
    for (int n = 1; n <= 8; ++n) set_pen_rgb_bytes(n, 255, 255, 255);
  }
  void TearDown() override {
    Svg_Output = Svg_Output_Record{};
    Print_View_Common.printerOutput = 0;
    DeviceTest::TearDown();
  }
  // The SVG of one more drawing lights (nearly) what the window shows.
  void expectSvgLikeTheWindow(const std::function<void()>& draw) {
    const std::string elements = captureSvg(draw, false);
    ASSERT_FALSE(elements.empty());
    const auto m = matchSvgWithScreen(elements, width_, height_,
                                      [](int x, int y) { return at(x, y) != kBlack; });
    ASSERT_TRUE(m.rendered) << "rsvg-convert";
    EXPECT_GT(m.screenLit, 1000);
    EXPECT_LT(m.unmatched, m.screenLit / 10) << "of " << m.screenLit;
  }

 private:
  int width_ = 0, height_ = 0;
};

}  // namespace devicetest

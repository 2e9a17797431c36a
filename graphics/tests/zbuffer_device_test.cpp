// The pixel, row and image services of shaded pictures on the display
// device: what reaches the drawing window, where, and what is left alone.
#include <gtest/gtest.h>

#include <vector>

#include "graphics/palette_colours.h"
#include "graphics/device_primitives.h"
#include "graphics/tests/device_fixture.h"
#include "graphics/zbuffer_device.h"

namespace {

using devicetest::DeviceTest;

class ZBuffer_Device : public DeviceTest {
 protected:
  void SetUp() override {
    DeviceTest::SetUp();
    // Entry e of the palette is (e, 2e, 255 - e).
    drawingPalette.entries.resize(128);
    for (int e = 0; e < 128; ++e)
      drawingPalette.entries[e] = {static_cast<unsigned char>(e), static_cast<unsigned char>(2 * e),
                                   static_cast<unsigned char>(255 - e)};
    yv::resetDeviceImage(40, 30);
  }
  static unsigned colourOf(int entry) {
    unsigned char bgr[3] = {0, 0, 0};
    penToBGR(entry, bgr);
    return (static_cast<unsigned>(bgr[2]) << 16) | (static_cast<unsigned>(bgr[1]) << 8) | bgr[0];
  }
};

TEST_F(ZBuffer_Device, PixelsAndRowsReachTheWindowCountedFromTheBottom) {
  set_pixel_dev(5, 3, 0);
  set_device_palette_colour(9);
  draw_palette_row_dev(10, 14, 29);
  // The window's rows run top-down: drawing-area row 0 is its last row.
  EXPECT_EQ(at(3, 29), colourOf(5));
  for (int x = 10; x < 14; ++x) EXPECT_EQ(at(x, 0), colourOf(9)) << x;
  EXPECT_EQ(at(14, 0), kBlack) << "the row stops before x2";
  EXPECT_EQ(at(9, 0), kBlack);
  const auto& image = yv::deviceImage();
  EXPECT_EQ(image.width, 40);
  EXPECT_EQ(image.pixel(3, 0), colourOf(5));
  EXPECT_EQ(image.pixel(12, 29), colourOf(9));
}

TEST_F(ZBuffer_Device, ImageIsCopiedBottomUpAndClippedToTheWindow) {
  // 3 x 2 image: bottom row blue, top row red (blue, green, red bytes).
  const std::vector<unsigned char> bgr = {255, 0, 0,   255, 0, 0,   255, 0, 0,
                                          0,   0, 255, 0,   0, 255, 0,   0, 255};
  put_device_image(38, 0, 3, 2, bgr.data());
  EXPECT_EQ(at(38, 29), 0x0000FFu) << "bottom row";
  EXPECT_EQ(at(39, 28), 0xFF0000u) << "top row";
  EXPECT_EQ(yv::deviceImage().pixel(38, 1), 0xFF0000u);
  EXPECT_EQ(at(37, 29), kBlack);
  EXPECT_EQ(at(40, 29), kBlack) << "outside the drawing area";
}

TEST_F(ZBuffer_Device, NothingIsDrawnWhileDrawingIsSuppressed) {
  set_drawing_suppressed(1);
  set_pixel_dev(5, 1, 1);
  set_device_palette_colour(9);
  draw_palette_row_dev(0, 40, 2);
  const std::vector<unsigned char> bgr(3, 200);
  put_device_image(0, 0, 1, 1, bgr.data());
  set_drawing_suppressed(0);
  for (int x = 0; x < 40; ++x)
    for (int y = 26; y < 30; ++y) EXPECT_EQ(at(x, y), kBlack) << x << "," << y;
}

}  // namespace

/*
 * Draws text, lines, rectangles and saved images into the test window's device context and checks
 * the result by reading pixels back. XSetState sets the colour and mode that the following
 * XDrawLine uses, so it comes first. An image has to be taken before its area is covered, and the
 * caller destroys it.
 */
#include "device_fixture.h"
#include "graphics/offscreen_images.h"
#include "platform/gdi/draw.h"

namespace devicetest {
namespace {

using OffscreenImageTest = DeviceTest;

TEST_F(OffscreenImageTest, ImageStringOfNoCharactersLeavesTheContextAlone) {
  const std::uint32_t dc = Device_State.windowDc;
  pl::setBkColour(dc, pl::rgb(1, 2, 3));
  pl::setBkMode(dc, pl::BkMode::Transparent);
  XDrawImageString(dc, 0, 0, 10, 30, "abc", 0);
  EXPECT_EQ(pl::bkColour(dc), pl::rgb(1, 2, 3));
  EXPECT_EQ(pl::bkMode(dc), pl::BkMode::Transparent);
  for (int y = 0; y < kHeight; ++y)
    for (int x = 0; x < kWidth; ++x) ASSERT_EQ(at(x, y), kBlack);
  XDrawImageString(dc, 0, 0, 10, 30, "abc", 3);  // opaque cell in the frame background
  int cell = 0;
  for (int y = 15; y < 35; ++y)
    for (int x = 10; x < 40; ++x)
      cell += at(x, y) == pl::pixelOf(Colour_List.frameColours[0]) ? 1 : 0;
  // The scan covers 600 pixels, but the cell's size and the glyphs over it depend on the font, so
  // only a modest count is asked for.
  EXPECT_GT(cell, 30);
  EXPECT_EQ(pl::bkColour(dc), pl::rgb(1, 2, 3));
  EXPECT_EQ(pl::bkMode(dc), pl::BkMode::Transparent);
}

TEST_F(OffscreenImageTest, LinesOfTheStateAndTheirEndPixels) {
  const std::uint32_t dc = Device_State.windowDc;
  XSetState(dc, 1, pl::rgb(255, 255, 0), 0, 0, 1);
  XDrawLine(dc, 0, 0, 10, 10, 30, 10);
  // The end pixel is lit too, which a plain GDI line leaves out.
  EXPECT_EQ(at(30, 10), 0xFFFF00u);
  EXPECT_EQ(Device_Pen.colourNumber, -99);
  XSetState(dc, 1, pl::rgb(255, 255, 255), 0, 2, 1);
  EXPECT_EQ(Viewport_Table.entry[1].colourMode, 2);
  XDrawLine(dc, 0, 0, 10, 40, 60, 70);
  EXPECT_EQ(at(60, 70), kBlack);
  // In mode 2 the same line drawn again must cancel the first, as exclusive-or drawing does. The
  // scan starts at row 30 to miss the yellow line on row 10.
  XDrawLine(dc, 0, 0, 10, 40, 60, 70);
  for (int y = 30; y < 80; ++y)
    for (int x = 0; x < kWidth; ++x) ASSERT_EQ(at(x, y), kBlack) << x << "," << y;
}

TEST_F(OffscreenImageTest, ImagesKeepAndPutBackTheBackground) {
  const std::uint32_t dc = Device_State.windowDc;
  XSetState(dc, 1, pl::rgb(0, 255, 0), 0, 0, 1);
  XDrawLine(dc, 0, 0, 20, 20, 40, 20);
  // The area spans columns 10 to 59 and rows 10 to 39, so it holds the whole green line.
  Panel_Image* image = XGetImage(dc, 0, 10, 10, 50, 30, 0, 0);
  ASSERT_NE(image, nullptr);
  EXPECT_EQ(image->width, 50);
  EXPECT_EQ(image->height, 30);
  XSelectObject(dc, 0, Screen_Setup.clearingBrush);
  XDrawRectangle(dc, 0, 0, 10, 10, 50, 30);  // the panel covers the line
  EXPECT_NE(at(30, 20), 0x00FF00u);
  XPutImage(dc, 0, 0, image, 0, 0, 10, 10, 50, 30);
  EXPECT_EQ(at(30, 20), 0x00FF00u);
  EXPECT_EQ(at(10, 10), kBlack);
  // Passing the pointer's address lets the call null it, which makes a repeated destroy harmless.
  XDestroyImage(&image);
  EXPECT_EQ(image, nullptr);
  XDestroyImage(&image);  // already gone: nothing
  XDestroyImage(nullptr);
}

TEST_F(OffscreenImageTest, AnImageTooLargeForMemoryIsNull) {
  EXPECT_EQ(XGetImage(Device_State.windowDc, 0, 0, 0, -5, 10, 0, 0), nullptr);
}

}  // namespace
}  // namespace devicetest

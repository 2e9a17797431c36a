/*
 * Checks what contexts, bitmaps and system colours report and what they refuse. Display geometry
 * and system colours are set by calls that take no context, so the tests that change them set them
 * again at the end. The bitmap tests turn on which bitmap a memory context holds at the moment of
 * the call.
 */
#include <gtest/gtest.h>

#include "gdi_test_support.h"
#include "platform/gdi/caps.h"

namespace pl {
namespace {

using testing_support::Canvas;

TEST(GdiCaps, TheDisplayReportsTrueColourAndItsGeometry) {
  setDisplayGeometry(800, 600, 96);
  Canvas cv(4, 4);
  EXPECT_EQ(getDeviceCaps(cv.dc, DeviceCap::HorzRes), 800);
  EXPECT_EQ(getDeviceCaps(cv.dc, DeviceCap::VertRes), 600);
  // 800 / 96 * 25.4 is 211.67 millimetres, rounded to 212.
  EXPECT_EQ(getDeviceCaps(cv.dc, DeviceCap::HorzSize), 212);  // 800 px at 96 per inch
  EXPECT_EQ(getDeviceCaps(cv.dc, DeviceCap::BitsPixel) * getDeviceCaps(cv.dc, DeviceCap::Planes),
            32);
  EXPECT_LT(getDeviceCaps(cv.dc, DeviceCap::NumColours), 0);
  EXPECT_EQ(getDeviceCaps(cv.dc, DeviceCap::LogPixelsY), 96);
  EXPECT_EQ(getDeviceCaps(0, DeviceCap::HorzRes), 0);
  setDisplayGeometry(1280, 1024, 96);
}

TEST(GdiCaps, NewMemoryContextsMakeColourBitmaps) {
  const Hdc mem = createCompatibleDc(0);
  const Hbitmap colour = createCompatibleBitmap(mem, 5, 5);
  EXPECT_FALSE(bitmapIsMonochrome(colour));
  const Hbitmap mono = createBitmap(5, 5, 1);
  selectObject(mem, mono);
  EXPECT_EQ(getDeviceCaps(mem, DeviceCap::BitsPixel), 1);
  // Compatible follows the bitmap now selected; before that selection the same call made a colour
  // bitmap.
  const Hbitmap second = createCompatibleBitmap(mem, 5, 5);
  EXPECT_TRUE(bitmapIsMonochrome(second));
  const Hdc window = createSurfaceDc(makeSurface(2, 2));
  EXPECT_EQ(selectObject(window, colour), 0u);  // window contexts hold no bitmap
  deleteDc(window);
  deleteDc(mem);
  for (Hbitmap b : {colour, mono, second}) deleteObject(b);
}

TEST(GdiCaps, BitmapsThatCannotBeHadAreRefused) {
  EXPECT_EQ(createBitmap(100000, 100000, 32), 0u);
  EXPECT_EQ(createBitmap(-1, 5, 32), 0u);
  // The size is fine here; it is the depth of 8 that gets refused.
  EXPECT_EQ(createBitmap(5, 5, 8), 0u);
  const Hdc mem = createCompatibleDc(0);
  EXPECT_EQ(createCompatibleBitmap(mem, 70000, 70000), 0u);
  deleteDc(mem);
}

TEST(GdiCaps, SystemColourBrushesFollowTheirColourAndCannotBeDeleted) {
  const Colour before = getSysColour(SysColour::ButtonFace);
  const Hbrush b = getSysColourBrush(SysColour::ButtonFace);
  // Deleting reports success yet leaves the brush usable, as the next query shows.
  EXPECT_TRUE(deleteObject(b));
  BrushInfo info;
  ASSERT_TRUE(brushInfo(b, info));
  EXPECT_EQ(info.colour, before);
  setSysColour(SysColour::ButtonFace, rgb(1, 2, 3));
  // The handle is still the one fetched at the start, and it picks up the changed colour.
  ASSERT_TRUE(brushInfo(b, info));
  EXPECT_EQ(info.colour, rgb(1, 2, 3));
  setSysColour(SysColour::ButtonFace, before);
}

}  // namespace
}  // namespace pl

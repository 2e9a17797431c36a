// A bitmap symbol with its drop shadow drawn on a memory window and written
// as SVG, against reference files.
#include <gtest/gtest.h>

#include <string>

#include "graphics/device_primitives.h"
#include "graphics/tests/device_fixture.h"
#include "graphics/tests/golden_images.h"
#include "graphics/tests/svg_capture.h"
#include "graphics/tests/window_reference.h"
#include "links/bitmap_symbols.h"
#include "links/tests/bitmap_fixture.h"

namespace {

namespace bs = yv::bitmap_symbols;

constexpr int kWidth = 320, kHeight = 240;
// Grey 0.5, offset a tenth of the picture right and a tenth down.
constexpr int kShadow = 51510490;

class BitmapGolden : public bitmaptest::BitmapDrawing {
 protected:
  void SetUp() override {
    BitmapDrawing::SetUp();
    devicetest::openMemoryDevice(kWidth, kHeight, 1280);
    yv::test::onePixelPerUnitView(kWidth, kHeight);
    Bitmap_Display_Mode_Word.mode = bs::kPicturesDrawn;
    symbol_ = bitmapSymbol(jpeg("HALVES.JPG", 64, 48), 60.0, 80.0, 160.0, 120.0, kShadow);
  }
  void TearDown() override {
    closeg();
    devicetest::resetRecords();
    BitmapDrawing::TearDown();
  }
  int symbol_ = 0;
};

TEST_F(BitmapGolden, TheShadowLiesBehindThePictureOffsetAndGrey) {
  ASSERT_TRUE(Draw_Link_Bitmap_Symbol(symbol_));
  flush_output();
  EXPECT_EQ(yv::test::memoryWindowDifference(devicetest::dataFile("bitmap_symbol_shadow.png")), "");
  const pl::Surface& window = *yv::device::memoryWindowSurface();
  // The shadow shows right of the picture and below it, in mid grey.
  const unsigned shadow = window.pixel(60 + 160 + 8, kHeight - 80 + 6) & 0xFFFFFF;
  EXPECT_EQ(shadow >> 16, shadow & 0xFF) << std::hex << shadow;
  EXPECT_NEAR(static_cast<double>(shadow & 0xFF), 128.0, 8.0) << std::hex << shadow;
}

TEST_F(BitmapGolden, TheSvgOutputCarriesThePictureOverItsShadow) {
  const std::string svg = devicetest::captureSvg([&] { Draw_Link_Bitmap_Symbol(symbol_); });
  devicetest::expectSvgReference(svg, "bitmap_symbol_shadow.svg");
  const auto shadow = svg.find("<polygon"), image = svg.find("<image");
  ASSERT_NE(shadow, std::string::npos);
  ASSERT_NE(image, std::string::npos);
  EXPECT_LT(shadow, image) << "the shadow is drawn first";
}

}  // namespace

// The bitmap layer: the width rule and header block, the pixel buffers,
// where centred and fitted pictures go, the stretch mode of the setting,
// the shrinking grab of the drawing window and the key-colour modes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "base/directories.h"
#include "base/settings.h"
#include "bridge/message_box.h"
#include "graphics/bitmap_buffers.h"
#include "graphics/raster_bitmaps.h"
#include "graphics/tests/device_fixture.h"
#include "graphics/window_grab.h"

namespace devicetest {
namespace {

// A 24-bit picture of w x h in one colour (0x00RRGGBB).
Raster_Bitmap filled(int w, int h, std::uint32_t colour) {
  Raster_Bitmap b;
  EXPECT_TRUE(imgCreateDIB(b, w, h, 24));
  const std::size_t rowBytes = static_cast<std::size_t>(imgRowBytes(24, b.width));
  // The loops run to b.width and b.height rather than w and h, because imgCreateDIB brings a width
  // down to a multiple of four and may so make fewer columns than were asked for.
  for (int y = 0; y < b.height; ++y)
    for (int x = 0; x < b.width; ++x) {
      std::uint8_t* p = b.bits.data() + static_cast<std::size_t>(y) * rowBytes + 3 * x;
      // A pixel lies in memory as blue, green, red, so 0x102030 is stored as the bytes 30, 20, 10.
      p[0] = static_cast<std::uint8_t>(colour);
      p[1] = static_cast<std::uint8_t>(colour >> 8);
      p[2] = static_cast<std::uint8_t>(colour >> 16);
    }
  return b;
}

// Pixel x of the top row of a 24-bit picture.
std::uint32_t topPixel(const Raster_Bitmap& b, int x) {
  // Rows are stored bottom up, so the top row is the last one in the buffer: in a picture of 8 x 2
  // it starts at byte 24. The caller keeps x below the stored width, as nothing here checks it.
  const std::size_t rowBytes = static_cast<std::size_t>(imgRowBytes(24, b.width));
  const std::uint8_t* p = b.bits.data() + static_cast<std::size_t>(b.height - 1) * rowBytes + 3 * x;
  return (std::uint32_t{p[2]} << 16) | (std::uint32_t{p[1]} << 8) | p[0];
}

// Writes the byte order that topPixel reads and touches the top row alone, so the rows below keep
// the colour given to filled.
void setTopPixel(Raster_Bitmap& b, int x, std::uint32_t colour) {
  const std::size_t rowBytes = static_cast<std::size_t>(imgRowBytes(24, b.width));
  std::uint8_t* p = b.bits.data() + static_cast<std::size_t>(b.height - 1) * rowBytes + 3 * x;
  p[0] = static_cast<std::uint8_t>(colour);
  p[1] = static_cast<std::uint8_t>(colour >> 8);
  p[2] = static_cast<std::uint8_t>(colour >> 16);
}

TEST(BitmapLayer, TheHeaderTakesTheWidthBroughtDownToAMultipleOfFour) {
  Raster_Bitmap b;
  Bitmap_Header h;
  ASSERT_TRUE(imgCreateDIB(b, h, 1001, 7, 8));
  EXPECT_EQ(b.width, 1000);
  EXPECT_EQ(h.width, 1000);
  EXPECT_EQ(h.height, 7);
  EXPECT_EQ(h.size, 40);
  EXPECT_EQ(h.planes, 1);
  EXPECT_EQ(h.bitCount, 8);
  // The image size is still zero here; get_bitmap_bits fills it in later, as the pixel buffer test
  // shows.
  EXPECT_EQ(h.imageSize, 0);
}

TEST(BitmapLayer, TheHeaderBlockHoldsTheColourTableOfItsBitCount) {
  const struct {
    int bits;
    // A header of 40 bytes plus four bytes for each colour the bit count can number: 40 + 4 x 16 =
    // 104 for 4 bits and 40 + 4 x 256 = 1064 for 8. At 24 bits there is no table.
    std::size_t bytes;
  } cases[] = {{1, 48}, {4, 104}, {8, 1064}, {24, 40}};
  for (const auto& c : cases) {
    Bitmap_Header h;
    h.bitCount = static_cast<std::int16_t>(c.bits);
    // The three sevens stand for old contents: the block must be resized and wholly zero
    // afterwards. As h.bitCount is not zero, this also shows that the header is not yet copied
    // into the block.
    std::vector<std::uint8_t> block(3, 7);
    ASSERT_TRUE(imgAllocHeader(h, block)) << c.bits;
    EXPECT_EQ(block.size(), c.bytes) << c.bits;
    EXPECT_EQ(std::count(block.begin(), block.end(), 0), static_cast<long>(c.bytes)) << c.bits;
  }
}

TEST(BitmapLayer, PixelBuffersMakeUpTheImageSizeAndColoursUsed) {
  const struct {
    int bits, width, height;
    // The sizes fit rows rounded up to whole 16-bit words: 20 one-bit pixels take 4 bytes, while
    // 12 four-bit pixels stay at 6, where 32-bit rounding would give 8.
    int imageSize, coloursUsed;
  } cases[] = {
      {1, 20, 3, 3 * 4, 2}, {4, 12, 2, 2 * 6, 16}, {8, 8, 5, 5 * 8, 256}, {24, 4, 3, 3 * 12, 0}};
  for (const auto& c : cases) {
    Raster_Bitmap b;
    Bitmap_Header h;
    ASSERT_TRUE(imgCreateDIB(b, h, c.width, c.height, c.bits));
    // Marks that can be recognised after the copy: the first pixel byte must turn up in the buffer
    // and the first colour directly behind the header in the block.
    b.bits[0] = 0x5A;
    b.colours.assign(2, 0x123456);
    std::vector<std::uint8_t> block, buffer;
    ASSERT_TRUE(imgAllocHeader(h, block));
    const std::uint8_t* pixels = get_bitmap_bits(b, h, block, buffer, true);
    ASSERT_NE(pixels, nullptr) << c.bits;
    EXPECT_EQ(h.imageSize, c.imageSize) << c.bits;
    EXPECT_EQ(h.coloursUsed, c.coloursUsed) << c.bits;
    EXPECT_EQ(buffer.size(), static_cast<std::size_t>(c.imageSize)) << c.bits;
    EXPECT_EQ(pixels[0], 0x5A) << c.bits;
    // At 24 bits the block ends with the header, so reading a colour behind it would run past the
    // end.
    if (c.bits <= 8) {
      std::uint32_t colour = 0;
      std::memcpy(&colour, block.data() + sizeof h, sizeof colour);
      EXPECT_EQ(colour, 0x123456u) << c.bits;
    }
  }
}

TEST(BitmapLayer, ACopyIntoATooSmallHeaderBlockFailsWithItsMessage) {
  yv::installBridgeHooks();
  for (const bool kept : {false, true}) {
    // Emptied on each pass, so that the single box expected below belongs to this call.
    yv::test::clearShownBoxes();
    Raster_Bitmap b;
    Bitmap_Header h;
    ASSERT_TRUE(imgCreateDIB(b, h, 8, 2, 8));
    // Four bytes cannot hold the 40-byte header, let alone the 256 colours behind it.
    std::vector<std::uint8_t> block(4), buffer;
    if (kept) {
      // The return value is 0 on failure and on success alike, so the outcome is read from
      // Bitmap_Layer.pixelBuffer: null here, the caller's buffer in the call without a copy
      // further down.
      EXPECT_EQ(hget_bitmap_bits(b, h, block, buffer, true), 0);
      EXPECT_EQ(Bitmap_Layer.pixelBuffer, nullptr);
    } else {
      EXPECT_EQ(get_bitmap_bits(b, h, block, buffer, true), nullptr);
    }
    const auto boxes = yv::test::shownBoxes();
    ASSERT_EQ(boxes.size(), 1u) << kept;
    EXPECT_EQ(boxes[0].text,
              kept ? "GetDIBits failed (hget_bitmap_bits)" : "GetDIBits failed (get_bitmap_bits)");
    EXPECT_EQ(boxes[0].caption, "Error - ");
  }
  // Without the copy the buffer is made and kept.
  Raster_Bitmap b;
  Bitmap_Header h;
  ASSERT_TRUE(imgCreateDIB(b, h, 8, 2, 8));
  std::vector<std::uint8_t> block, buffer;
  EXPECT_EQ(hget_bitmap_bits(b, h, block, buffer, false), 0);
  EXPECT_EQ(Bitmap_Layer.pixelBuffer, &buffer);
  // The kept pointer refers to the local buffer, so it is dropped before that goes out of scope.
  Bitmap_Layer = Bitmap_Layer_State{};
}

TEST(BitmapLayer, CentredAndFittedPicturesGoWhereTheirShapesSay) {
  const struct {
    bool fitted;
    int bw, bh, ww, wh;
    // The source rectangle comes first, then the target. A centred picture larger than the window
    // loses equal parts on both sides: (640 - 400) / 2 = 120 and (480 - 300) / 2 = 90. A target
    // starts at 2 where half the gap comes to nothing, as with 400 in 401. A fitted picture grows
    // by the smaller ratio: 200 x 100 in 300 x 300 becomes 300 x 150, placed (300 - 150) / 2 = 75
    // down.
    Picture_Placement want;
  } cases[] = {
      {false, 640, 480, 400, 300, {120, 90, 400, 300, 2, 2, 400, 300}},
      {false, 100, 50, 300, 200, {0, 0, 100, 50, 100, 75, 100, 50}},
      {false, 400, 300, 401, 301, {0, 0, 400, 300, 2, 2, 400, 300}},
      {true, 200, 100, 300, 300, {0, 0, 200, 100, 0, 75, 300, 150}},
      {true, 100, 200, 300, 300, {0, 0, 100, 200, 75, 0, 150, 300}},
  };
  for (const auto& c : cases) {
    const Picture_Placement p = c.fitted ? imgFittedPlacement(c.bw, c.bh, c.ww, c.wh)
                                         : imgCentredPlacement(c.bw, c.bh, c.ww, c.wh);
    const auto tuple = [](const Picture_Placement& q) {
      return std::vector<int>{q.sourceX, q.sourceY, q.sourceWidth, q.sourceHeight,
                              q.x,       q.y,       q.width,       q.height};
    };
    EXPECT_EQ(tuple(p), tuple(c.want)) << c.bw << "x" << c.bh << " in " << c.ww << "x" << c.wh;
  }
}

// Setting 0 chooses by background, 1 on light and 2 on dark; other settings ignore the background.
// The shaded palette turns the result into 3, unless the setting is above 1000: then 1000 is taken
// off and the rest holds even with the palette, so 1004 gives 4. Exactly 1000 is passed on as it
// is.
TEST(BitmapLayer, StretchModesFollowTheSettingTheBackgroundAndTheShadedPalette) {
  const struct {
    int setting;
    bool dark, shaded;
    int mode;
  } cases[] = {
      {0, false, false, 1},    {0, true, false, 2},    {1, true, false, 1},
      {2, false, false, 3},    {4, false, false, 4},   {1000, false, false, 1000},
      {1004, false, false, 4}, {1004, false, true, 4}, {4, false, true, 3},
      {0, true, true, 3},
  };
  for (const auto& c : cases)
    EXPECT_EQ(imgStretchModeOf(c.setting, c.dark, c.shaded), c.mode)
        << c.setting << " dark " << c.dark << " shaded " << c.shaded;
}

TEST(BitmapLayer, TheStretchModeSettingIsReadOnce) {
  const std::string ini = ::testing::TempDir() + "bitmap_layer_stretch.ini";
  Bitmap_Layer = Bitmap_Layer_State{};
  Colour_Ramps = Colour_Ramps_Record{};
  // The temporary stream closes at the end of the statement, so the file is complete before the
  // setting is read.
  std::ofstream(ini) << "[Miscellaneous]\nStretchMode=1004\n";
  setMainIniFile(ini.c_str());
  EXPECT_EQ(imgStretchMode(), 4);
  Colour_Ramps.on = 1;
  EXPECT_EQ(imgStretchMode(), 4) << "above 1000 even while the shaded palette is on";
  // With the palette on, a fresh read of 4 would give 3; getting 4 proves that the earlier 1004 is
  // still in use.
  std::ofstream(ini) << "[Miscellaneous]\nStretchMode=4\n";
  EXPECT_EQ(imgStretchMode(), 4) << "the setting is kept for the run";
  // Resetting the layer state forgets the kept setting, so the next call reads the file again.
  Bitmap_Layer = Bitmap_Layer_State{};
  EXPECT_EQ(imgStretchMode(), 3) << "4 gives colour on colour while the palette is on";
  Colour_Ramps = Colour_Ramps_Record{};
  Bitmap_Layer = Bitmap_Layer_State{};
  setMainIniFile("");
}

TEST(BitmapLayer, TheMaskMarksTheKeyColourAndBlackensItInThePicture) {
  Raster_Bitmap b = filled(8, 2, 0x00FF00);
  setTopPixel(b, 1, 0x0000FF);
  setTopPixel(b, 6, 0x0000FF);
  const Raster_Bitmap mask = imgMakeMask(b, 0x0000FF);
  ASSERT_EQ(mask.bitCount, 1);
  ASSERT_EQ(mask.width, 8);
  const std::size_t maskRow = static_cast<std::size_t>(imgRowBytes(1, 8));
  // The leftmost pixel is the highest bit, so pixels 1 and 6 give 0100 0010, which is 0x42. The
  // mask too is stored bottom up, which puts its top row second.
  EXPECT_EQ(mask.bits[maskRow], 0x42) << "the top row: pixels 1 and 6";
  EXPECT_EQ(mask.bits[0], 0x00) << "the bottom row has no key pixels";
  EXPECT_EQ(topPixel(b, 1), 0u);
  EXPECT_EQ(topPixel(b, 6), 0u);
  EXPECT_EQ(topPixel(b, 0), 0x00FF00u);
}

// A suite of its own, since GoogleTest does not let TEST and TEST_F share a suite name.
class BitmapLayerWindow : public DeviceTest {};

// Each transparent mode lets the window show through its key colour alone:
// a picture of all five keys and magenta, drawn over a grey window.
TEST_F(BitmapLayerWindow, EachKeyModeLeavesItsOwnColourTransparent) {
  // The index of a key is also its column in the picture; columns 6 and 7 keep 0x102030, which is
  // no key and must be drawn in every mode.
  const std::uint32_t keys[] = {0x000000, 0xFF0000, 0x00FF00, 0x0000FF, 0xFFFFFF, 0xFF00FF};
  const struct {
    int mode;
    int transparent;  // index into keys
  } cases[] = {{9, 5}, {10, 0}, {11, 1}, {12, 2}, {13, 3}, {14, 4}, {15, 5}, {40, 5}};
  constexpr std::uint32_t kGrey = 0x808080;
  for (const auto& c : cases) {
    // Repainted for each mode, or the pixels of the pass before would show through the transparent
    // column. Grey is not among the keys, so it can only come from the window.
    window().fill(kGrey);
    Raster_Bitmap b = filled(8, 1, 0x102030);
    for (int k = 0; k < 6; ++k) setTopPixel(b, k, keys[k]);
    ASSERT_TRUE(imgStretchDrawTo(Device_State.windowDc, 0, 0, 8, 1, 10, 10, 8, 1, b, c.mode));
    for (int k = 0; k < 6; ++k)
      EXPECT_EQ(at(10 + k, 10), k == c.transparent ? kGrey : keys[k])
          << "mode " << c.mode << " pixel " << k;
    EXPECT_EQ(at(16, 10), 0x102030u) << "mode " << c.mode;
    // imgMakeMask blackens the key pixels of the picture it is given, whereas a caller of
    // imgStretchDrawTo must find its own unaltered.
    EXPECT_EQ(topPixel(b, c.transparent), keys[c.transparent]) << "the caller's picture is kept";
  }
}

TEST_F(BitmapLayerWindow, AFilledPictureCoversTheWholeClientArea) {
  window().fill(0);
  ASSERT_TRUE(imgShowFilled(filled(4, 2, 0x336699), 0));
  flush_output();
  for (const auto& [x, y] :
       {std::pair{0, 0}, std::pair{kWidth - 1, kHeight - 1}, std::pair{kWidth / 2, kHeight / 2}})
    EXPECT_EQ(at(x, y), 0x336699u) << x << "," << y;
}

// A grab shrinking by 2 takes twice the picture's size from the window: the
// left half red and the right half blue come out split in the middle.
TEST_F(BitmapLayerWindow, AGrabByTwoGivesHalfThePictureOfTheWholeArea) {
  start(400, 300, 1280);
  for (int y = 0; y < 300; ++y)
    for (int x = 0; x < 400; ++x) window().setPixel(x, y, x < 200 ? 0xFF0000 : 0x0000FF);
  Raster_Bitmap b;
  // 200 x 150 shrunk by 2 covers exactly the 400 x 300 window, so the colour border at column 200
  // falls between picture columns 99 and 100.
  ASSERT_TRUE(imgCreateDIB(b, 200, 150, 24));
  ASSERT_TRUE(imgStretchBitmap(0, 0, 2, b));
  EXPECT_EQ(topPixel(b, 0), 0xFF0000u);
  EXPECT_EQ(topPixel(b, 99), 0xFF0000u);
  EXPECT_EQ(topPixel(b, 100), 0x0000FFu);
  EXPECT_EQ(topPixel(b, 199), 0x0000FFu);
}

TEST_F(BitmapLayerWindow, AGrabAtItsOwnSizeStartsAtThePointGiven) {
  for (int y = 0; y < kHeight; ++y)
    for (int x = 0; x < kWidth; ++x) window().setPixel(x, y, x == 30 && y == 20 ? 0x00FF00 : 0);
  Raster_Bitmap b;
  ASSERT_TRUE(imgCreateDIB(b, 8, 4, 24));
  ASSERT_TRUE(imgStretchBitmap(28, 20, 1, b));
  // The green window pixel (30, 20) lies 30 - 28 = 2 columns into the grab and on its first row,
  // which is the picture's top row.
  EXPECT_EQ(topPixel(b, 2), 0x00FF00u);
  EXPECT_EQ(topPixel(b, 1), 0u);
}

// At a display depth of 8 bits the picture holds colour numbers of the
// display's colour list: the window's pixel comes back as its entry.
TEST_F(BitmapLayerWindow, AGrabOfColourNumbersTakesTheDisplaysColourList) {
  ASSERT_GT(drawingPalette.entries.size(), 6u);
  const Palette_Entry& e = drawingPalette.entries[6];
  const std::uint32_t colour =
      (std::uint32_t{e.red} << 16) | (std::uint32_t{e.green} << 8) | e.blue;
  window().fill(colour);
  Raster_Bitmap b;
  ASSERT_TRUE(imgCreateDIB(b, 8, 2, 8));
  ASSERT_TRUE(imgStretchBitmap(0, 0, 1, b));
  ASSERT_EQ(b.colours.size(), 256u);
  // Compared through the colour table instead of expecting number 6, because another entry may
  // hold the same colour.
  EXPECT_EQ(b.colours[b.bits[0]], colour);
  EXPECT_EQ(b.bits[0], b.bits[7]);
}

}  // namespace
}  // namespace devicetest

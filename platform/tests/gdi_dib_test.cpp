/*
 * Turns surfaces into device-independent bitmap bytes and back and compares the pixels. A
 * generated surface goes through a packing call and then the matching reader, which returns false
 * on bad input and can fill an error string. Other tests look at the stored bytes directly or
 * damage them first.
 */
#include <gtest/gtest.h>

#include "platform/gdi/dib.h"

namespace pl {
namespace {

Surface pattern(int w, int h, int colours) {
  Surface s(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const int i = (x * 7 + y * 3) % colours;
      // The colour depends on i alone. At (1, 0) with more than 7 colours i is 7, giving 259 % 256
      // = 3, 637 % 256 = 125 and 91, or 0x037D5B.
      s.setPixel(x, y,
                 static_cast<Pixel>((i * 37 % 256) << 16 | (i * 91 % 256) << 8 | (i * 13 % 256)));
    }
  return s;
}

struct DibCase {
  int width, height, bitCount;
};

TEST(GdiDib, RoundTripsWithOddWidthsKeepEveryPixel) {
  const DibCase cases[] = {{1, 1, 8},  {3, 2, 8},  {5, 7, 8},  {7, 3, 8},  {13, 4, 8},
                           {1, 1, 24}, {3, 2, 24}, {5, 7, 24}, {7, 3, 24}, {13, 4, 24}};
  for (const DibCase& c : cases) {
    const Surface s = pattern(c.width, c.height, 200);
    const auto packed = packDib(s, c.bitCount);
    const std::size_t stride = dibStride(c.width, c.bitCount);
    EXPECT_EQ(stride % 4, 0u);
    EXPECT_GE(stride * 8, static_cast<std::size_t>(c.width * c.bitCount));
    // Bytes 32 and 33 are the low half of the header's colour count, low byte first, and a palette
    // entry takes 4 bytes. The total is then the 40-byte header, the palette and the padded rows.
    const std::size_t paletteBytes = c.bitCount == 8 ? 4 * packed[32] + 4 * (packed[33] << 8) : 0;
    EXPECT_EQ(packed.size(), 40 + paletteBytes + stride * c.height) << c.width;
    Surface back;
    std::string error;
    ASSERT_TRUE(unpackDib(packed, back, &error)) << error;
    EXPECT_EQ(back.width(), c.width);
    EXPECT_EQ(back.height(), c.height);
    // Exact even at 8 bits: the largest case has 52 pixels, so its colours fit in 256 palette
    // entries.
    EXPECT_EQ(back.pixels(), s.pixels()) << c.width << "x" << c.height << " " << c.bitCount;
  }
}

TEST(GdiDib, RowsAreBottomUpAndPadded) {
  Surface s(3, 2);
  s.setPixel(0, 0, 0x112233);  // top left
  s.setPixel(0, 1, 0x445566);  // bottom left
  DibInfo info;
  std::vector<std::uint8_t> bits;
  ASSERT_TRUE(surfaceToDibBits(s, 24, info, bits));
  ASSERT_EQ(bits.size(), 24u);  // 9 bytes per row padded to 12
  EXPECT_EQ(bits[0], 0x66);     // first row stored is the bottom one, blue first
  EXPECT_EQ(bits[1], 0x55);
  EXPECT_EQ(bits[2], 0x44);
  EXPECT_EQ(bits[12], 0x33);
  EXPECT_EQ(bits[9], 0);  // padding
}

TEST(GdiDib, EightBitsWithTooManyColoursComeBackNearTheOriginal) {
  const Surface s = pattern(40, 40, 1000);
  Surface back;
  ASSERT_TRUE(unpackDib(packDib(s, 8), back));
  for (std::size_t i = 0; i < s.pixels().size(); ++i) {
    const Pixel a = s.pixels()[i], b = back.pixels()[i];
    // Channels become int before the subtraction, as an unsigned 10 - 20 would wrap to a huge
    // value.
    for (int shift : {0, 8, 16})
      EXPECT_LE(std::abs(int((a >> shift) & 0xFF) - int((b >> shift) & 0xFF)), 43);
  }
}

TEST(GdiDib, DamagedInputIsRefused) {
  const auto packed = packDib(pattern(5, 5, 10), 24);
  Surface out;
  std::string error;
  // The damage in turn: one byte short, shorter than the 40-byte header, a bit depth of 7 at
  // offset 14, and a packed bitmap without the header a bitmap file starts with.
  EXPECT_FALSE(unpackDib(std::span(packed).first(packed.size() - 1), out, &error));
  EXPECT_FALSE(error.empty());
  EXPECT_FALSE(unpackDib(std::span(packed).first(20), out, &error));
  auto wrongDepth = packed;
  wrongDepth[14] = 7;
  EXPECT_FALSE(unpackDib(wrongDepth, out, &error));
  EXPECT_FALSE(readBmpFileBytes(packed, out, &error));
}

TEST(GdiDib, BitmapFilesAndHandlesRoundTrip) {
  const Surface s = pattern(9, 4, 50);
  Surface back;
  ASSERT_TRUE(readBmpFileBytes(bmpFileBytes(s, 8), back));
  EXPECT_EQ(back.pixels(), s.pixels());
  const Hbitmap h = bitmapFromPackedDib(packDib(s, 24));
  ASSERT_NE(h, 0u);
  EXPECT_EQ(bitmapSurface(h)->pixels(), s.pixels());
  EXPECT_EQ(bitmapToPackedDib(h, 24), packDib(s, 24));
  deleteObject(h);
}

}  // namespace
}  // namespace pl

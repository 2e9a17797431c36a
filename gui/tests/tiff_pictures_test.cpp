// Pictures of the drawing window as TIFF files: the reduced size (the area
// less its border, divided, the width a multiple of 4) and the bytes of a
// baseline RGB file that a reader of the format takes.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "gui/tiff_pictures.h"

namespace {

// Checks two functions: the size calculation against a table of cases, and the file builder by
// walking its bytes as a TIFF reader would, from the header to the directory and from there to the
// strip of samples. The helpers u16 and u32 read little-endian numbers and do not check the
// length, so the file test makes sure of the size before it reads.
std::uint32_t u16(const std::vector<std::uint8_t>& b, std::size_t at) {
  return b[at] | (b[at + 1] << 8);
}
std::uint32_t u32(const std::vector<std::uint8_t>& b, std::size_t at) {
  return u16(b, at) | (u16(b, at + 2) << 16);
}

// At factor 4, 1000 less 4 is 996, and 996 / 4 = 249 is cut to 248. The height of 148 fits that
// cut width (248 * 596 / 996), not 596 / 4 = 149. Factor 0 gives the same size as factor 1.
TEST(TiffPictures, TheReducedSizeKeepsTheRatioWithAWidthOfFours) {
  const struct {
    int w, h, factor, width, height;
  } cases[] = {{1000, 600, 4, 248, 148}, {1000, 600, 1, 996, 596}, {804, 604, 2, 400, 300},
               {10, 10, 4, 0, 0},        {3, 900, 1, 0, 0},        {1000, 600, 0, 996, 596}};
  for (const auto& c : cases) {
    // The start value of -1 shows that a result of 0 was really written.
    int width = -1, height = -1;
    yv::tiff::reducedSize(c.w, c.h, c.factor, width, height);
    EXPECT_EQ(width, c.width) << c.w << "x" << c.h << "/" << c.factor;
    EXPECT_EQ(height, c.height) << c.w << "x" << c.h << "/" << c.factor;
  }
}

TEST(TiffPictures, AnRgbFileHoldsItsDirectoryAndTheSamplesInOrder) {
  const std::vector<std::uint32_t> pixels = {0x102030, 0x405060, 0x708090, 0xa0b0c0,
                                             0xd0e0f0, 0x000000, 0xffffff, 0x123456};
  const auto b = yv::tiff::rgbFileBytes(pixels, 4, 2);
  ASSERT_GT(b.size(), 8u);
  EXPECT_EQ(u16(b, 0), 0x4949u);
  EXPECT_EQ(u16(b, 2), 42u);
  const std::size_t ifd = u32(b, 4);
  const std::uint32_t entries = u16(b, ifd);
  std::uint32_t width = 0, height = 0, strip = 0, bytes = 0, photometric = 0, samples = 0;
  for (std::uint32_t i = 0; i < entries; ++i) {
    const std::size_t e = ifd + 2 + 12 * i;
    const std::uint32_t tag = u16(b, e), type = u16(b, e + 2);
    // Type 3 is a 16-bit number, which fills only the first two bytes of the four-byte value
    // field.
    const std::uint32_t value = type == 3 ? u16(b, e + 8) : u32(b, e + 8);
    if (tag == 256) width = value;
    if (tag == 257) height = value;
    if (tag == 262) photometric = value;
    if (tag == 273) strip = value;
    if (tag == 277) samples = value;
    if (tag == 279) bytes = value;
  }
  EXPECT_EQ(width, 4u);
  EXPECT_EQ(height, 2u);
  EXPECT_EQ(photometric, 2u);
  EXPECT_EQ(samples, 3u);
  EXPECT_EQ(bytes, 24u);
  // The strip ends the file, which also keeps the reads up to strip + 23 inside the buffer.
  ASSERT_EQ(b.size(), strip + bytes);
  EXPECT_EQ(b[strip], 0x10);
  EXPECT_EQ(b[strip + 2], 0x30);
  EXPECT_EQ(b[strip + 23], 0x56);
  // 5 x 2 needs ten pixels and only eight are given.
  EXPECT_TRUE(yv::tiff::rgbFileBytes(pixels, 5, 2).empty()) << "more pixels than given";
  EXPECT_TRUE(yv::tiff::rgbFileBytes({}, 0, 0).empty());
}

}  // namespace

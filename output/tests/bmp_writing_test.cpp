// The BMP files of the picture writer: headers, colours and rows padded to
// four bytes, read back by the program's reader and by ImageMagick.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "output/image_writing.h"
#include "output/picture_reading.h"
#include "output/tests/image_writing_fixture.h"

namespace {

using imgtest::contentOf;
using imgtest::testPicture;
using imgtest::u16;
using imgtest::u32;

// Writes generated pictures into the fixture's own folder and checks the result three ways: byte
// by byte against the header layout, by loading the file again and comparing pixels and colours,
// and by asking an external program for the size. The writer gets each bitmap together with a
// description made from it. No test picks an output format, so all of them rely on the engine
// reset in the fixture's SetUp leaving BMP selected.
class BmpWriting : public imgtest::Image_Writing_Test {};

TEST_F(BmpWriting, HeadersColoursAndPaddedRows) {
  const struct {
    int depth, width, height;
    std::uint32_t fileRow;
  } cases[] = {{24, 8, 3, 24}, {8, 12, 4, 12}, {4, 4, 3, 4}, {1, 20, 5, 4}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.depth << " bits");
    const Raster_Bitmap b = testPicture(c.width, c.height, c.depth);
    Image_Description d = imgDescribeBitmap(b);
    // The two resolutions differ by one, so a writer that swaps the axes fails the checks at 38
    // and 42.
    d.xPixelsPerMetre = 2835;
    d.yPixelsPerMetre = 2836;
    ASSERT_TRUE(imgWriteImageFile(b, file("out.bmp").c_str(), d));
    const std::string f = contentOf(file("out.bmp"));
    const std::uint32_t colours = c.depth < 24 ? 1u << c.depth : 0;
    // Pixels start after 14 bytes of file header, 40 of info header and 4 for each colour. At 8
    // bits that is 54 + 1024 = 1078, and four rows of 12 bytes make a file of 1126.
    const std::uint32_t offset = 54 + 4 * colours;
    const std::uint32_t image = c.fileRow * c.height;
    ASSERT_EQ(f.size(), offset + image);
    EXPECT_EQ(f.substr(0, 2), "BM");
    EXPECT_EQ(u32(f, 2), offset + image);
    EXPECT_EQ(u32(f, 6), 0u);
    EXPECT_EQ(u32(f, 10), offset);
    EXPECT_EQ(u32(f, 14), 40u);
    EXPECT_EQ(u32(f, 18), static_cast<std::uint32_t>(c.width));
    EXPECT_EQ(u32(f, 22), static_cast<std::uint32_t>(c.height));
    EXPECT_EQ(u16(f, 26), 1u);
    EXPECT_EQ(u16(f, 28), static_cast<std::uint32_t>(c.depth));
    EXPECT_EQ(u32(f, 30), 0u);
    EXPECT_EQ(u32(f, 34), image);
    EXPECT_EQ(u32(f, 38), 2835u);
    EXPECT_EQ(u32(f, 42), 2836u);
    EXPECT_EQ(u32(f, 46), colours);
    // Red is in bits 16 to 23 of an entry, so the little-endian word puts blue first: entry 1 is
    // 0x0003FE05 and lies in the file as 05 FE 03 00.
    for (std::uint32_t i = 0; i < colours; ++i)
      EXPECT_EQ(u32(f, 54 + 4 * i), b.colours[i]) << "blue, green, red, 0";
    const auto rowBytes = static_cast<std::size_t>(imgRowBytes(c.depth, b.width));
    for (int y = 0; y < c.height; ++y) {
      // Row y of the file is held against row y in memory, so the order of the rows must not
      // change. Four pixels of 4 bits fill 2 bytes of their 4-byte file row.
      const std::string row = f.substr(offset + y * c.fileRow, c.fileRow);
      const std::string pixels(reinterpret_cast<const char*>(b.bits.data()) + y * rowBytes,
                               rowBytes);
      EXPECT_EQ(row.substr(0, rowBytes), pixels) << "row " << y << " bottom first";
      EXPECT_EQ(row.substr(rowBytes), std::string(c.fileRow - rowBytes, '\0'));
    }
  }
}

TEST_F(BmpWriting, TheProgramsReaderGetsBackEveryDepth) {
  for (const int depth : {1, 4, 8, 24}) {
    // At width 28 a 4-bit row has 14 bytes of pixels in a 16-byte file row, while 8 and 24-bit
    // rows (28 and 84 bytes) fill theirs.
    const Raster_Bitmap b = testPicture(28, 6, depth);
    ASSERT_TRUE(imgWriteImageFile(b, file("back.bmp").c_str(), imgDescribeBitmap(b)));
    const Raster_Bitmap back = imgLoadPicture(file("back.bmp"));
    ASSERT_FALSE(back.empty()) << depth;
    EXPECT_EQ(back.bitCount, depth);
    EXPECT_EQ(back.bits, b.bits) << depth;
    EXPECT_EQ(back.colours, b.colours) << depth;
  }
}

TEST_F(BmpWriting, ImageMagickReadsTheFiles) {
  if (std::system("command -v identify >/dev/null 2>&1") != 0)
    GTEST_SKIP() << "ImageMagick's identify is missing (scripts/deps)";
  for (const int depth : {4, 8, 24}) {
    const Raster_Bitmap b = testPicture(16, 5, depth);
    const std::string name = file("magick.bmp");
    ASSERT_TRUE(imgWriteImageFile(b, name.c_str(), imgDescribeBitmap(b)));
    // Errors go into the same text file, so a failed run shows what identify said. The format has
    // no line break, hence the exact comparison with "16 5".
    const std::string command = "identify -format '%w %h' " + name + " > " + name + ".txt 2>&1";
    EXPECT_EQ(std::system(command.c_str()), 0) << contentOf(name + ".txt");
    EXPECT_EQ(contentOf(name + ".txt"), "16 5") << depth;
  }
}

}  // namespace

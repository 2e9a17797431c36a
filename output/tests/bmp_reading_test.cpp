// The BMP readers: every depth bottom-up and top-down, through both entry
// points (by extension and by the file's first bytes), the colour counts,
// the pixel count of a header that gives none, and files whose counts do
// not fit what they hold.
#include <gtest/gtest.h>

#include <string>

#include "output/picture_reading.h"
#include "output/tests/picture_fixtures.h"

namespace {

using namespace picturetest;

enum class Entry { ByName, ByContent };

Raster_Bitmap readAs(Entry entry, const Bytes& bytes) {
  // The name's extension picks the BMP reader for imgLoadFile; the first
  // two bytes pick it for imgLoadPicture whatever the name.
  if (entry == Entry::ByName) {
    int status = -5;
    const Raster_Bitmap b = imgLoadFile(writeFile("picture.bmp", bytes), status);
    EXPECT_EQ(status, 0);
    return b;
  }
  return imgLoadPicture(writeFile("picture.pic", bytes));
}

std::uint32_t expected(const Bmp_Layout& s, int x, int y) {
  if (s.bits <= 8) return paletteColour(indexPattern(x, y, s.bits));
  return s.bits == 16 ? fiveBitColour(pattern(x, y)) : pattern(x, y);
}

class BmpReading : public PictureTest {};

TEST_F(BmpReading, EveryDepthReadsBottomUpAndTopDownThroughBothEntries) {
  const struct {
    int bits, width, height, pictureBits;
  } cases[] = {
      {1, 16, 3, 1},  {1, 13, 4, -1}, {4, 8, 3, 4},    {4, 11, -5, -1}, {8, 12, 4, 8},
      {8, 9, -3, -1}, {24, 8, 3, 24}, {24, 7, -4, -1}, {16, 6, 3, 24},  {32, 10, -2, 24},
  };
  for (const auto& c : cases)
    for (Entry entry : {Entry::ByName, Entry::ByContent}) {
      Bmp_Layout s;
      s.bits = c.bits, s.width = c.width, s.height = c.height;
      SCOPED_TRACE(testing::Message() << c.bits << " bits, " << c.width << " x " << c.height
                                      << (entry == Entry::ByName ? " by name" : " by content"));
      const Raster_Bitmap b = readAs(entry, bmpFile(s));
      ASSERT_FALSE(b.empty());
      EXPECT_EQ(b.width, c.width / 4 * 4) << "the width comes down to a multiple of 4";
      EXPECT_EQ(b.height, std::abs(c.height));
      EXPECT_EQ(b.bitCount, c.pictureBits > 0 ? c.pictureBits : std::min(c.bits, 24));
      for (int y = 0; y < b.height; ++y)
        for (int x = 0; x < b.width; ++x)
          ASSERT_EQ(colourAt(b, x, y), expected(s, x, y)) << "pixel " << x << "," << y;
    }
  EXPECT_EQ(shownTexts(), "");
}

TEST_F(BmpReading, TheColourCountIsTheHeadersOrTheDepths) {
  const struct {
    int bits;
    std::uint32_t used;
    std::size_t colours;
  } cases[] = {{1, 0, 2}, {4, 0, 16}, {8, 0, 256}, {8, 5, 5}, {4, 3, 3}};
  for (const auto& c : cases)
    for (Entry entry : {Entry::ByName, Entry::ByContent}) {
      Bmp_Layout s;
      s.bits = c.bits, s.coloursUsed = c.used, s.width = 4, s.height = 1;
      // Colour numbers beyond a short table are not drawn by the pattern.
      const Raster_Bitmap b = readAs(entry, bmpFile(s));
      ASSERT_FALSE(b.empty()) << c.bits << " " << c.used;
      ASSERT_EQ(b.colours.size(), c.colours) << c.bits << " " << c.used;
      for (std::size_t i = 0; i < c.colours; ++i)
        EXPECT_EQ(b.colours[i], paletteColour(static_cast<unsigned>(i)));
    }
}

// A header without a pixel count: the reader by name takes the file's size
// after the pixels' offset, the reader by content the rows the picture
// takes.
TEST_F(BmpReading, APixelCountOfZeroIsTakenFromTheFileSizeOrTheRows) {
  Bmp_Layout s;
  s.width = 8, s.height = 4, s.sizeImageZero = true;
  const Bytes whole = bmpFile(s);
  const std::size_t offBits = 54, fileRow = 24;
  for (Entry entry : {Entry::ByName, Entry::ByContent}) {
    const Raster_Bitmap b = readAs(entry, whole);
    ASSERT_FALSE(b.empty());
    EXPECT_EQ(colourAt(b, 3, 0), pattern(3, 0));
  }
  // bfSize says the file ends after the first two rows (the bottom ones).
  s.fileSize = static_cast<std::int64_t>(offBits + 2 * fileRow);
  const Bytes shortSize = bmpFile(s);
  const Raster_Bitmap byName = readAs(Entry::ByName, shortSize);
  ASSERT_FALSE(byName.empty());
  EXPECT_EQ(colourAt(byName, 1, 3), pattern(1, 3)) << "the bottom row is read";
  EXPECT_EQ(colourAt(byName, 1, 0), 0u) << "the top row stays as the picture was made";
  const Raster_Bitmap byContent = readAs(Entry::ByContent, shortSize);
  ASSERT_FALSE(byContent.empty());
  EXPECT_EQ(colourAt(byContent, 1, 0), pattern(1, 0));
  // bfSize beyond the file: only the reader by name takes it, and refuses.
  s.fileSize = static_cast<std::int64_t>(whole.size() + 100);
  EXPECT_TRUE(readAs(Entry::ByName, bmpFile(s)).empty());
  EXPECT_FALSE(readAs(Entry::ByContent, bmpFile(s)).empty());
  EXPECT_EQ(shownTexts(), "BMP file is corrupt|");
}

// Each file is refused with its message, by both readers, and nothing is
// read past the file or the picture's rows.
TEST_F(BmpReading, FilesWhoseCountsDoNotFitAreRefused) {
  constexpr const char* kCorrupt = "BMP file is corrupt|";
  Bmp_Layout plain;
  const Bytes good = bmpFile(plain);
  auto with = [&](auto change) {
    Bmp_Layout s;
    change(s);
    return bmpFile(s);
  };
  auto cut = [&](std::size_t n) {
    return Bytes(good.begin(), good.begin() + static_cast<std::ptrdiff_t>(n));
  };
  auto patched = [&](std::size_t at, std::uint32_t v, int n) {
    Bytes b = good;
    putLittle(b, at, v, n);
    return b;
  };
  Bytes padded = with([](Bmp_Layout& s) { s.sizeImage = 8 * 3 * 4 + 64; });
  padded.resize(padded.size() + 64, 0);  // in the file, beyond the rows
  const struct {
    const char* what;
    Bytes bytes;
    const char* message;
  } cases[] = {
      {"compressed", with([](Bmp_Layout& s) { s.compression = 1; }),
       "BMP Compression unimplemented|"},
      {"run-length 8 bits", with([](Bmp_Layout& s) { s.bits = 8, s.compression = 1; }),
       "BMP Compression unimplemented|"},
      {"cut in the header", cut(30), kCorrupt},
      {"cut in the rows", cut(good.size() - 10), kCorrupt},
      {"pixel count beyond the file", with([](Bmp_Layout& s) { s.sizeImage = 1 << 20; }), kCorrupt},
      {"pixel count beyond the rows", padded, kCorrupt},
      {"pixels' offset beyond the file", patched(10, 1 << 24, 4), kCorrupt},
      {"no width", patched(18, 0, 4), kCorrupt},
      {"no height", patched(22, 0, 4), kCorrupt},
      {"2 bits a pixel", patched(28, 2, 2), kCorrupt},
      {"a core header", patched(14, 12, 4), kCorrupt},
      {"300 colours", with([](Bmp_Layout& s) { s.bits = 8, s.coloursUsed = 300; }), kCorrupt},
      {"a colour table beyond the file",
       [&] {
         Bmp_Layout s;
         s.bits = 8, s.width = 4, s.height = 1;
         Bytes b = bmpFile(s);
         b.resize(54 + 100);
         putLittle(b, 10, 54, 4);
         putLittle(b, 34, 4, 4);
         return b;
       }(),
       kCorrupt},
      {"too narrow for a picture", with([](Bmp_Layout& s) { s.width = 3; }),
       "Couldn't allocate data for image|"},
      {"rows beyond the size limit",
       [&] {
         Bytes b = patched(22, 100000000, 4);
         putLittle(b, 34, 24, 4);
         return b;
       }(),
       "Couldn't allocate data for image|"},
  };
  for (const auto& c : cases)
    for (Entry entry : {Entry::ByName, Entry::ByContent}) {
      EXPECT_TRUE(readAs(entry, c.bytes).empty()) << c.what;
      EXPECT_EQ(shownTexts(), c.message) << c.what;
    }
}

// A pixel count below the rows' bytes reads what it counts; the rows it
// does not reach stay as the picture was made.
TEST_F(BmpReading, AShortPixelCountLeavesTheRemainingRowsEmpty) {
  Bmp_Layout s;
  s.width = 8, s.height = 4, s.sizeImage = 24;  // the bottom row alone
  for (Entry entry : {Entry::ByName, Entry::ByContent}) {
    const Raster_Bitmap b = readAs(entry, bmpFile(s));
    ASSERT_FALSE(b.empty());
    EXPECT_EQ(colourAt(b, 5, 3), pattern(5, 3));
    EXPECT_EQ(colourAt(b, 5, 2), 0u);
  }
}

TEST_F(BmpReading, PixelsComeInPiecesUntilOneComesBackShort) {
  Picture_File file;
  file.bytes.assign(20000, 'x');
  std::vector<std::size_t> pieces;
  auto take = [&](const std::uint8_t*, std::size_t n) { pieces.push_back(n); };
  EXPECT_EQ(imgReadBmpBits(file, 0, 15000, take), 15000u);
  EXPECT_EQ(pieces, (std::vector<std::size_t>{7168, 7168, 664}));
  pieces.clear();
  EXPECT_EQ(imgReadBmpBits(file, 15000, 15000, take), 5000u);
  EXPECT_EQ(pieces, (std::vector<std::size_t>{5000}));
  pieces.clear();
  EXPECT_EQ(imgReadBmpBits(file, 30000, 10, take), 0u) << "from beyond the file";
  EXPECT_TRUE(pieces.empty());
}

TEST_F(BmpReading, FlippingExchangesTheRows) {
  Raster_Bitmap b;
  ASSERT_TRUE(imgCreateDIB(b, 16, 3, 1));
  b.bits = {1, 2, 3, 4, 5, 6};  // rows of 2 bytes
  imgFlipMonoRows(b);
  EXPECT_EQ(b.bits, (Bytes{5, 6, 3, 4, 1, 2}));
}

}  // namespace

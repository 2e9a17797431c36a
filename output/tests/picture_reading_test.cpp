// Reading pictures: files of our own TIFF writer read back pixel for pixel,
// the same pictures compressed by libtiff (LZW, PackBits, several strips),
// BMP files, and hostile files that must fail without a hang or crash.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <initializer_list>
#include <string>
#include <vector>

#include "graphics/raster_bitmaps.h"
#include "gui/tiff_pictures.h"
#include "output/picture_reading.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

// Checks the picture reader first through whole files and then piece by piece. The file tests
// write to the temporary directory, load with imgLoadPicture and compare pixels: testPixels gives
// the expected colours from the top row down, and shown brings the bottom-up bitmap into the same
// order. The decoder tests pass a hand-filled Tiff_Directory and a code stream straight to the LZW
// and PackBits routines, whose target bitmap imgCreateDIB must make first. The last tests check
// the arithmetic of placing pictures and creating bitmaps.
std::string tempName(const std::string& leaf) {
  return ::testing::TempDir() + "picture_reading_" + leaf;
}

void writeFile(const std::string& name, const Bytes& bytes) {
  std::ofstream out(name, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()),
            static_cast<std::streamsize>(bytes.size()));
}

// A picture with a different colour in every pixel.
std::vector<std::uint32_t> testPixels(int width, int height) {
  // The factors 7 and 13 are odd, so red repeats only after 256 columns and green after 256 rows;
  // larger pictures would repeat both. Pixel (40, 1) is 0x180D2D, its red being 280 & 0xFF.
  std::vector<std::uint32_t> p;
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x)
      p.push_back((static_cast<std::uint32_t>(x * 7) & 0xFF) << 16 |
                  (static_cast<std::uint32_t>(y * 13) & 0xFF) << 8 |
                  static_cast<std::uint32_t>((x * y + 5) & 0xFF));
  return p;
}

// The pixels of a 24-bit picture, top row first, as 0x00RRGGBB.
std::vector<std::uint32_t> shown(const Raster_Bitmap& b) {
  std::vector<std::uint32_t> p;
  const auto rowBytes = static_cast<std::size_t>(imgRowBytes(b.bitCount, b.width));
  // Bitmap rows are stored bottom first, so the walk starts at the last one. Stepping by rowBytes
  // skips padding, and the bytes of a pixel lie blue, green, red.
  for (int y = b.height - 1; y >= 0; --y)
    for (int x = 0; x < b.width; ++x) {
      const std::uint8_t* q = b.bits.data() + static_cast<std::size_t>(y) * rowBytes + 3 * x;
      p.push_back(std::uint32_t{q[2]} << 16 | std::uint32_t{q[1]} << 8 | q[0]);
    }
  return p;
}

// The first `width` columns of each row of pixels `fullWidth` wide.
std::vector<std::uint32_t> leftColumns(const std::vector<std::uint32_t>& p, int fullWidth,
                                       int width) {
  std::vector<std::uint32_t> out;
  // The remainder is the column: from rows 7 wide cut to 4, indices 0 to 3 and 7 to 10 stay.
  for (std::size_t i = 0; i < p.size(); ++i)
    if (static_cast<int>(i % fullWidth) < width) out.push_back(p[i]);
  return out;
}

// Returns one byte as 0 to 255, or -1 when the file cannot be opened or ends before `at`.
int readBytesAt(const std::string& name, std::size_t at) {
  std::ifstream in(name, std::ios::binary);
  in.seekg(static_cast<std::streamoff>(at));
  return in.get();
}

std::string written(const std::string& leaf, int width, int height) {
  const std::string name = tempName(leaf);
  writeFile(name, yv::tiff::rgbFileBytes(testPixels(width, height), width, height));
  return name;
}

TEST(PictureReading, OurOwnTiffReadsBackPixelForPixel) {
  const std::string name = written("own.tif", 48, 20);
  const Raster_Bitmap b = imgLoadPicture(name);
  ASSERT_FALSE(b.empty());
  EXPECT_EQ(b.width, 48);
  EXPECT_EQ(b.height, 20);
  EXPECT_EQ(b.bitCount, 24);
  EXPECT_EQ(shown(b), testPixels(48, 20));
}

// A row takes 21 bytes in the file, but the bitmap keeps 4 pixels, 12 bytes. The reader must still
// step 21 bytes in the file, or rows after the first would slide sideways.
TEST(PictureReading, AWidthNotAMultipleOfFourKeepsEveryRowInPlace) {
  const std::string name = written("odd.tif", 7, 5);
  const Raster_Bitmap b = imgLoadPicture(name);
  ASSERT_FALSE(b.empty());
  EXPECT_EQ(b.width, 4);
  EXPECT_EQ(shown(b), leftColumns(testPixels(7, 5), 7, 4));
}

// libtiff compresses a file of our writer; the reader must see the same
// pixels. Rows per strip of 3 make several strips, and more than five.
TEST(PictureReading, LibtiffCompressedFilesReadAsTheOriginal) {
  // The width is a multiple of four, so no column is lost. With 37 rows, strips of 3 rows make 13
  // strips, the last holding one row, and strips of 5 make 8.
  const int kW = 60, kH = 37;
  const std::string source = written("source.tif", kW, kH);
  const struct {
    const char* options;
    const char* leaf;
  } cases[] = {{"-c lzw", "lzw.tif"},
               {"-c lzw -r 3", "lzw_strips.tif"},
               {"-c packbits", "packbits.tif"},
               {"-c packbits -r 3", "packbits_strips.tif"},
               {"-c none -r 5", "none_strips.tif"},
               {"-c lzw -B", "lzw_big_endian.tif"}};
  for (const auto& c : cases) {
    const std::string target = tempName(c.leaf);
    const std::string command =
        std::string("tiffcp ") + c.options + " " + source + " " + target + " 2>&1";
    // Needs the tiffcp program on the path; a failing command ends the test here, before a stale
    // or absent target is read.
    ASSERT_EQ(std::system(command.c_str()), 0) << command << " (libtiff-tools: scripts/deps)";
    const Raster_Bitmap b = imgLoadPicture(target);
    ASSERT_FALSE(b.empty()) << c.options;
    EXPECT_EQ(shown(b), leftColumns(testPixels(kW, kH), kW, 60)) << c.options;
  }
}

// A picture of repeated runs, where LZW grows its codes past 9, 10 and 11
// bits and PackBits repeats bytes.
TEST(PictureReading, LongRunsDecodeThroughWiderCodes) {
  const int kW = 400, kH = 64;
  std::vector<std::uint32_t> p(static_cast<std::size_t>(kW) * kH);
  // Blocks of 37 pixels are white in one block out of five, giving runs of 111 equal bytes. The
  // others get the low 24 bits of an odd multiple of i, which differ from pixel to pixel and so
  // fill the LZW table with new strings.
  for (std::size_t i = 0; i < p.size(); ++i)
    p[i] = (i / 37) % 5 == 0 ? 0xFFFFFF : (i * 2654435761u) & 0xFFFFFF;
  const std::string source = tempName("runs.tif");
  writeFile(source, yv::tiff::rgbFileBytes(p, kW, kH));
  for (const char* c : {"lzw", "packbits"}) {
    const std::string target = tempName(std::string("runs_") + c + ".tif");
    const std::string command = std::string("tiffcp -c ") + c + " " + source + " " + target;
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
    const Raster_Bitmap b = imgLoadPicture(target);
    ASSERT_FALSE(b.empty()) << c;
    EXPECT_EQ(shown(b), p) << c;
  }
}

// A big-endian 8-bit palette picture written by hand: four pixels of
// colours 0 to 3; with private words, their count and the words (stored
// little-endian) come before the directory.
Bytes paletteTiff(const std::vector<std::uint32_t>& words = {}) {
  const auto start = static_cast<std::uint32_t>(words.empty() ? 8 : 12 + 4 * words.size());
  // The directory's offset is written as a single byte, so at most 60 words fit: 12 + 4 * 60 is
  // 252.
  Bytes b = {'M', 'M', 0, 42, 0, 0, 0, static_cast<std::uint8_t>(start)};
  auto little = [&](std::uint32_t v) {
    for (int i = 0; i < 4; ++i) b.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
  };
  if (!words.empty()) {
    little(static_cast<std::uint32_t>(words.size()));
    for (std::uint32_t w : words) little(w);
  }
  auto u16 = [&](std::uint32_t v) {
    b.push_back(static_cast<std::uint8_t>(v >> 8));
    b.push_back(static_cast<std::uint8_t>(v));
  };
  auto u32 = [&](std::uint32_t v) {
    u16(v >> 16);
    u16(v & 0xFFFF);
  };
  // The directory takes 2 bytes for the count, 12 for an entry and 4 for the closing zero. Without
  // words the map lies at 8 + 90 = 98 and the pixels at 98 + 1536 = 1634. The count must match the
  // entries written below, or both offsets are wrong.
  const std::uint32_t entries = 7, mapAt = start + 2 + 12 * entries + 4, pixelsAt = mapAt + 768 * 2;
  u16(entries);
  auto shortEntry = [&](std::uint32_t tag, std::uint32_t value) {
    // A SHORT fills the first two bytes of the four-byte value field; in big-endian order the
    // padding therefore follows the value.
    u16(tag), u16(3), u32(1), u16(value), u16(0);
  };
  shortEntry(256, 4);
  shortEntry(257, 1);
  shortEntry(258, 8);
  shortEntry(259, 1);
  shortEntry(262, 3);
  u16(273), u16(4), u32(1), u32(pixelsAt);
  u16(320), u16(3), u32(768), u32(mapAt);
  u32(0);
  // A TIFF colour map holds the 256 reds, then the greens, then the blues, as 16-bit values.
  // Colour 3 has red 0x3300, green 0x8000 and blue 0, whose high bytes give the 0x338000 expected
  // by the palette test.
  for (int sample = 0; sample < 3; ++sample)
    for (int i = 0; i < 256; ++i) u16(sample == 0 ? i * 0x1100 : sample == 1 ? 0x8000 : 0);
  for (std::uint8_t i = 0; i < 4; ++i) b.push_back(i);
  return b;
}

TEST(PictureReading, APalettePictureTakesItsColourMap) {
  const std::string name = tempName("palette.tif");
  writeFile(name, paletteTiff());
  const Raster_Bitmap b = imgLoadPicture(name);
  ASSERT_FALSE(b.empty());
  EXPECT_EQ(b.bitCount, 8);
  ASSERT_EQ(b.colours.size(), 256u);
  EXPECT_EQ(b.colours[3], 0x338000u);
  EXPECT_EQ(b.bits, (Bytes{0, 1, 2, 3}));
}

TEST(PictureReading, PrivateWordsBeforeTheDirectoryAreKept) {
  const std::string name = tempName("words.tif");
  writeFile(name, paletteTiff({7, 0x01020304, 99}));
  ASSERT_EQ(readBytesAt(name, 7), 24) << "three words put the directory at 24";
  const Raster_Bitmap b = imgLoadPicture(name);
  ASSERT_FALSE(b.empty());
  EXPECT_EQ(b.bits, (Bytes{0, 1, 2, 3}));
  ASSERT_EQ(Tiff_Words.count, 3);
  EXPECT_EQ(Tiff_Words.words[0], 7u);
  EXPECT_EQ(Tiff_Words.words[1], 0x01020304u);
  EXPECT_EQ(Tiff_Words.words[2], 99u);
  // The same name is written again without words, so the count checked next must come from this
  // second load.
  writeFile(name, paletteTiff());
  ASSERT_FALSE(imgLoadPicture(name).empty());
  EXPECT_EQ(Tiff_Words.count, 0) << "a file without words leaves none of the last";
}

Bytes bmp24(int width, int height) {
  // BMP rows are padded to a multiple of four bytes: 5 pixels take 15 bytes, stored as 16.
  const int row = (width * 3 + 3) / 4 * 4;
  Bytes b(54 + static_cast<std::size_t>(row) * height, 0);
  auto put = [&](std::size_t at, std::uint32_t v, int n) {
    for (int i = 0; i < n; ++i) b[at + i] = static_cast<std::uint8_t>(v >> (8 * i));
  };
  b[0] = 'B', b[1] = 'M';
  put(2, static_cast<std::uint32_t>(b.size()), 4);
  put(10, 54, 4);
  put(14, 40, 4);
  put(18, static_cast<std::uint32_t>(width), 4);
  put(22, static_cast<std::uint32_t>(height), 4);
  put(26, 1, 2);
  put(28, 24, 2);
  // Here y counts the rows as stored, bottom first. Pixel (0, 0) is 0x010203, stored as 03 02 01,
  // and the low byte grows by one with y, so the first byte of a row tells which row it is.
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x)
      put(54 + static_cast<std::size_t>(y) * row + 3 * x, 0x10203 * (x + 1) + y, 3);
  return b;
}

TEST(PictureReading, ABmpFileReadsItsRowsBottomFirst) {
  const std::string name = tempName("picture.bmp");
  writeFile(name, bmp24(5, 3));
  const Raster_Bitmap b = imgLoadPicture(name);
  ASSERT_FALSE(b.empty());
  EXPECT_EQ(b.width, 4);
  EXPECT_EQ(b.height, 3);
  // The bottom row of the file is the bottom row of the picture.
  EXPECT_EQ(b.bits[0], 0x03);
  EXPECT_EQ(b.bits[12], 0x04);  // row 1 starts with pixel (0, 1)
}

// Each hostile file fails with an empty picture; none may hang or crash.
TEST(PictureReading, HostileFilesFailQuietlyAndSafely) {
  const Bytes own = yv::tiff::rgbFileBytes(testPixels(8, 4), 8, 4);
  // Works on a fresh copy of the good file, so one case cannot affect the next. It does not check
  // the range: the offset and the new bytes must lie inside the file.
  auto changed = [&](std::size_t at, std::initializer_list<std::uint8_t> bytes) {
    Bytes b = own;
    for (std::uint8_t v : bytes) b[at++] = v;
    return b;
  };
  // The directory starts at 8 with a two-byte count. Within a 12-byte entry the count is at +4 and
  // the value or offset at +8, so e + 5 * 12 + 4 changes how many strips there are and + 8 where
  // they lie. These offsets depend on the entry order of rgbFileBytes.
  const std::size_t e = 10;                     // the first directory entry
  Bytes lzw = changed(e + 3 * 12 + 8, {5, 0});  // compression 5 over raw bytes
  const struct {
    const char* what;
    Bytes bytes;
  } cases[] = {
      {"empty", {}},
      {"one byte", {'I'}},
      {"no mark", {'X', 'Y', 42, 0, 8, 0, 0, 0}},
      {"header only", {'I', 'I', 42, 0}},
      {"wrong version", changed(2, {43})},
      {"directory beyond the file", changed(4, {0xF0, 0xFF, 0xFF, 0x7F})},
      {"cut in the directory", Bytes(own.begin(), own.begin() + 40)},
      {"cut in the pixels", Bytes(own.begin(), own.end() - 5)},
      {"huge width", changed(e + 8, {0xFF, 0xFF, 0xFF, 0x3F})},
      {"huge height", changed(e + 12 + 8, {0xFF, 0xFF, 0xFF, 0x3F})},
      {"strip beyond the file", changed(e + 5 * 12 + 8, {0xFF, 0xFF, 0xFF, 0xFF})},
      {"strip offset 0", changed(e + 5 * 12 + 8, {0, 0, 0, 0})},
      {"a billion strips", changed(e + 5 * 12 + 4, {0, 0, 0, 0x40})},
      {"a billion strip byte counts", changed(e + 8 * 12 + 4, {0, 0, 0, 0x40})},
      {"bits per sample beyond the file", changed(e + 2 * 12 + 8, {0xFF, 0xFF, 0, 0})},
      {"unknown compression", changed(e + 3 * 12 + 8, {7, 0})},
      {"bad LZW codes", lzw},
      {"32 bits a pixel", changed(e + 6 * 12 + 8, {4, 0})},
      {"private words beyond the file", changed(4, {12, 0, 0, 0})},
      {"BMP header only", {'B', 'M', 0, 0}},
      {"BMP huge",
       [] {
         Bytes b = bmp24(4, 1);
         // This is the top byte of the little-endian width at 18, making it 0x7F000004.
         b[21] = 0x7F;
         return b;
       }()},
      {"BMP rows cut",
       [] {
         Bytes b = bmp24(8, 8);
         // The whole file has 54 + 8 * 24 = 246 bytes; the cut leaves the first row and 22 bytes
         // of the second.
         b.resize(100);
         return b;
       }()},
      {"BMP compressed",
       [] {
         Bytes b = bmp24(4, 1);
         b[30] = 1;
         return b;
       }()},
  };
  for (const auto& c : cases) {
    const std::string name = tempName("hostile.tif");
    writeFile(name, c.bytes);
    const Raster_Bitmap b = imgLoadPicture(name);
    EXPECT_TRUE(b.empty()) << c.what;
  }
  EXPECT_TRUE(imgLoadPicture(tempName("no such file.tif")).empty());
}

// An LZW stream of codes that refer past the table or chain through
// themselves: the strip fails instead of writing from unset entries.
TEST(PictureReading, LzwCodesBeyondTheTableFail) {
  Picture_File file;
  const std::uint8_t stream[] = {0x80, 0x00, 0x7F, 0xE0};  // 256, 1, 511 (past 258)
  // The length is passed because the stream contains a zero byte, which would end a plain C
  // string.
  file.bytes.assign(reinterpret_cast<const char*>(stream), sizeof stream);
  Tiff_Directory d;
  d.width = 4, d.height = 1, d.bitsPerPixel = 8, d.compression = 5, d.rowsPerStrip = 1;
  d.stripOffsets = {0};
  Raster_Bitmap b;
  ASSERT_TRUE(imgCreateDIB(b, 4, 1, 8));
  // After the clear code 256, new strings start at 258, so 511 names an entry that was never set.
  // The call must fail, but the byte decoded before it stays in the bitmap.
  EXPECT_FALSE(imgTiffDecodeLzw(file, d, b));
  EXPECT_EQ(b.bits[0], 1) << "the literal before the bad code was written";
}

// Codes packed most significant bit first, nine bits each.
Bytes nineBitCodes(std::initializer_list<int> codes) {
  Bytes out;
  std::uint32_t reservoir = 0;
  int bits = 0;
  for (int code : codes) {
    // At most 7 bits wait from the code before, so 16 are pending at the peak and older bits may
    // fall off the top. The codes 256 and 7 come out as 0x80, 0x01, 0xC0, the last byte filled up
    // with zeros.
    reservoir = reservoir << 9 | static_cast<std::uint32_t>(code);
    for (bits += 9; bits >= 8; bits -= 8)
      out.push_back(static_cast<std::uint8_t>(reservoir >> (bits - 8)));
  }
  if (bits > 0) out.push_back(static_cast<std::uint8_t>(reservoir << (8 - bits)));
  return out;
}

// Strings of codes being defined (each the last one and its first byte):
// the last passes the end of the strip, which is done at its rows.
TEST(PictureReading, LzwStripStopsAtItsRows) {
  Picture_File file;
  // The strings hold 1 + 2 + 3 + 4 = 10 bytes for a row of 8, so two bytes of the last must be
  // dropped. No end code 257 follows, so the full row has to end the strip.
  const Bytes stream = nineBitCodes({256, 7, 258, 259, 260});  // 7, 77, 777, 7777
  file.bytes.assign(stream.begin(), stream.end());
  Tiff_Directory d;
  d.width = 8, d.height = 1, d.bitsPerPixel = 8, d.compression = 5, d.rowsPerStrip = 1;
  d.stripOffsets = {0};
  Raster_Bitmap b;
  ASSERT_TRUE(imgCreateDIB(b, 8, 1, 8));
  ASSERT_TRUE(imgTiffDecodeLzw(file, d, b));
  EXPECT_EQ(b.bits, Bytes(8, 7));
}

TEST(PictureReading, PackBitsPacketsRepeatCopyAndSkip) {
  Picture_File file;
  // copy 2 (7, 8), skip -128, repeat 3 x 9, then a second row: repeat 6 x 1.
  const std::uint8_t stream[] = {1, 7, 8, 0x80, 0xFE, 9, 0xFB, 1};
  file.bytes.assign(reinterpret_cast<const char*>(stream), sizeof stream);
  Tiff_Directory d;
  // The width is that of the file, not the bitmap's 4, because the decoder needs it to find where
  // a row ends. The first row is 7 8 9 9 9; the final packet holds six bytes for a row of five,
  // and the surplus must not be written.
  d.width = 5, d.height = 2, d.bitsPerPixel = 8, d.compression = 32773, d.rowsPerStrip = 2;
  d.stripOffsets = {0};
  Raster_Bitmap b;
  ASSERT_TRUE(imgCreateDIB(b, 5, 2, 8));
  ASSERT_TRUE(imgTiffUnpackBits(file, d, b));
  // The top row of the file is the last row of the picture; a fifth byte of
  // each row does not fit the 4-pixel picture.
  EXPECT_EQ(b.bits, (Bytes{1, 1, 1, 1, 7, 8, 9, 9}));
}

TEST(PictureShowing, FittedOrCentredBySize) {
  // A picture is fitted once it exceeds the area by 100 pixels: 99 too many both ways stays
  // centred, while 100 too many in height alone is enough.
  const struct {
    int w, h, cw, ch;
    bool fitted;
  } cases[] = {{1000, 800, 900, 700, true},
               {950, 760, 900, 700, false},
               {999, 799, 900, 700, false},
               {900, 800, 900, 700, true},
               {100, 100, 900, 700, false}};
  for (const auto& c : cases)
    EXPECT_EQ(imgNeedsFitting(c.w, c.h, c.cw, c.ch), c.fitted) << c.w << "x" << c.h;
}

TEST(PictureShowing, PlacementsOfCentredAndFittedPictures) {
  // A picture larger than the area is cropped evenly, (640 - 400) / 2 = 120 from the left and 90
  // from the top, and drawn at (2, 2).
  const Picture_Placement c = imgCentredPlacement(640, 480, 400, 300);
  EXPECT_EQ(c.sourceX, 120);
  EXPECT_EQ(c.sourceY, 90);
  EXPECT_EQ(c.x, 2);
  EXPECT_EQ(c.y, 2);
  EXPECT_EQ(c.width, 400);
  EXPECT_EQ(c.height, 300);
  // A smaller one is drawn whole with the free space halved: (400 - 100) / 2 = 150, without the 2
  // added above.
  const Picture_Placement small = imgCentredPlacement(100, 50, 400, 300);
  EXPECT_EQ(small.x, 150);
  EXPECT_EQ(small.y, 125);
  EXPECT_EQ(small.width, 100);
  // Fitting keeps the proportions and also enlarges: 200 x 100 grows by 1.5 to 300 x 150, leaving
  // (300 - 150) / 2 = 75 above it.
  const Picture_Placement f = imgFittedPlacement(200, 100, 300, 300);
  EXPECT_EQ(f.x, 0);
  EXPECT_EQ(f.y, 75);
  EXPECT_EQ(f.width, 300);
  EXPECT_EQ(f.height, 150);
  const Picture_Placement tall = imgFittedPlacement(100, 200, 300, 300);
  EXPECT_EQ(tall.x, 75);
  EXPECT_EQ(tall.width, 150);
  EXPECT_EQ(tall.height, 300);
}

TEST(PictureShowing, CreatedBitmapsBringTheWidthDownToFours) {
  Raster_Bitmap b;
  ASSERT_TRUE(imgCreateDIB(b, 1001, 2, 24));
  EXPECT_EQ(b.width, 1000);
  EXPECT_EQ(b.bits.size(), 6000u);
  // A width of 3 comes down to 0 and is refused. The next size would need 30,000,000,000 bytes,
  // more than 32 bits can count, and 16 bits a pixel is not accepted. The final check makes sure
  // that the bitmap of the first call does not survive these failures.
  EXPECT_FALSE(imgCreateDIB(b, 3, 2, 24));
  EXPECT_FALSE(imgCreateDIB(b, 100000, 100000, 24));
  EXPECT_FALSE(imgCreateDIB(b, 8, 8, 16));
  EXPECT_TRUE(b.empty());
}

}  // namespace

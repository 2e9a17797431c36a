// The TIFF files of the picture writer: their bytes entry by entry, the
// PackBits packets, and every file opened by libtiff and tiffinfo and read
// back by the program's own reader to the same pixels and private words.
#include <gtest/gtest.h>
#include <tiffio.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "output/image_settings.h"
#include "output/image_writers.h"
#include "output/image_writing.h"
#include "output/picture_reading.h"
#include "output/tests/image_writing_fixture.h"

namespace {

using imgtest::contentOf;
using imgtest::testPicture;
using imgtest::u16;
using imgtest::u32;

// Files are built in memory by tiffOf, with the private words as an argument, or on disk by
// writtenFile, which sets the globals Image_Settings and Image_Writer first. The results are taken
// apart by byte offset, packet by packet, and by three readers: libtiff, tiffinfo and
// imgLoadPicture. A bitmap holds its bottom row first and its colours as blue, green, red, whereas
// the file has the top row first and red, green, blue; fileRow converts between the two for the
// comparison.
class TiffWriting : public imgtest::Image_Writing_Test {};

struct Entry {
  std::uint32_t tag, type, count, value;
};

std::vector<Entry> entriesAt(const std::string& b, std::size_t at) {
  std::vector<Entry> out;
  const std::uint32_t n = u16(b, at);
  for (std::uint32_t i = 0; i < n; ++i) {
    // A directory is a 2-byte count followed by 12-byte entries: tag, type, count, value. In a
    // directory at 8 the third entry (i = 2) starts at 8 + 2 + 24 = 34.
    const std::size_t e = at + 2 + 12 * i;
    const std::uint32_t type = u16(b, e + 2);
    // A type 3 value fills the first two of the four value bytes. The colour map's entry is type 3
    // as well, so its offset is read from 16 bits too; that is enough here, where the maps start
    // at low offsets such as 173.
    out.push_back({u16(b, e), type, u32(b, e + 4), type == 3 ? u16(b, e + 8) : u32(b, e + 8)});
  }
  return out;
}

Image_Writer_State withWords(int n) {
  Image_Writer_State w;
  // A negative n turns the private block off, while 0 writes a block with a count of 0 and no
  // words.
  w.privateSwitch = n >= 0 ? 1 : 0;
  w.wordCount = n < 0 ? 0 : n;
  // The array is filled to its end whatever n is, so words written beyond wordCount would show in
  // the offsets.
  for (int i = 0; i < 64; ++i) w.words[i] = 1000 + 17 * i;
  return w;
}

std::string tiffOf(const Raster_Bitmap& b, const Image_Writer_State& words) {
  // The writer gets a copy, so that b remains the reference: imgTiffWritePixels, for one, swaps
  // colours in the buffer it is given.
  std::vector<std::uint8_t> buffer = b.bits;
  const Image_Description d = imgDescribeBitmap(b);
  return imgTiffFileBytes(buffer, d, imgPaletteWords(b, d.bitsPerSample), words);
}

// The header, every directory entry in its order, the software text and
// the colour map, for palette and true-colour pictures with and without
// the private words.
TEST_F(TiffWriting, TheFileHoldsTheLayoutEntryByEntry) {
  // Without private words the directory follows the 8-byte header. With them come a 4-byte count
  // and 4 bytes a word, so three words put the directory at 8 + 4 + 12 = 24.
  const struct {
    int depth, width, height, words;
    std::uint32_t directory;
  } cases[] = {{8, 20, 6, -1, 8},
               {8, 20, 6, 3, 24},
               {24, 16, 5, -1, 8},
               {24, 16, 5, 64, 12 + 4 * 64},
               {4, 12, 3, 0, 12}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.depth << " bits, words " << c.words);
    const Raster_Bitmap b = testPicture(c.width, c.height, c.depth);
    const std::string f = tiffOf(b, withWords(c.words));
    ASSERT_GT(f.size(), 8u);
    EXPECT_EQ(f.substr(0, 2), "II");
    EXPECT_EQ(u16(f, 2), 42u);
    const std::uint32_t h = u32(f, 4);
    EXPECT_EQ(h, c.directory);
    if (c.words >= 0) {
      ASSERT_EQ(u32(f, 8), static_cast<std::uint32_t>(c.words));
      for (int i = 0; i < c.words; ++i) EXPECT_EQ(u32(f, 12 + 4 * i), 1000u + 17 * i);
    }
    const bool palette = c.depth < 24;
    const std::uint32_t colours = palette ? 1u << c.depth : 0;
    const std::uint32_t entries = palette ? 12 : 11;
    // The 6 is the 2-byte entry count plus the 4-byte offset of the next directory. For the 8-bit
    // picture without words the text is at 8 + 144 + 6 = 158, the colour map at 158 + 15 = 173 and
    // the pixels at 173 + 1536 = 1709. True colour has no map, so its pixels follow the text
    // directly.
    const std::uint32_t text = h + 12 * entries + 6;
    const std::uint32_t colourMap = text + 15;
    const std::uint32_t pixels = colourMap + 6 * colours;
    // The entries are compared by position, so their order is checked too, including 277 before
    // 273. The picture is one strip: the rows per strip equal the height.
    std::vector<Entry> expected = {{254, 4, 1, 0},
                                   {256, 3, 1, static_cast<std::uint32_t>(c.width)},
                                   {257, 3, 1, static_cast<std::uint32_t>(c.height)},
                                   {258, 3, 1, palette ? static_cast<std::uint32_t>(c.depth) : 8},
                                   {259, 3, 1, 32773},
                                   {262, 3, 1, palette ? 3u : 2u},
                                   {277, 3, 1, palette ? 1u : 3u},
                                   {273, 4, 1, pixels},
                                   {278, 4, 1, static_cast<std::uint32_t>(c.height)},
                                   {284, 3, 1, 1},
                                   {305, 2, 15, text}};
    if (palette) expected.push_back({320, 3, 3 * colours, colourMap});
    const std::vector<Entry> got = entriesAt(f, h);
    ASSERT_EQ(got.size(), expected.size());
    for (std::size_t i = 0; i < got.size(); ++i) {
      EXPECT_EQ(got[i].tag, expected[i].tag) << "entry " << i;
      EXPECT_EQ(got[i].type, expected[i].type) << "tag " << got[i].tag;
      EXPECT_EQ(got[i].count, expected[i].count) << "tag " << got[i].tag;
      EXPECT_EQ(got[i].value, expected[i].value) << "tag " << got[i].tag;
    }
    EXPECT_EQ(u32(f, h + 2 + 12 * entries), 0u) << "no further directory";
    // The text is eleven characters and four zero bytes. The length has to be passed, or the
    // expected string would end at the first zero.
    EXPECT_EQ(f.substr(text, 15), std::string("Yorvane 7.0\0\0\0\0", 15));
    for (std::uint32_t i = 0; i < colours; ++i) {
      // The map holds all reds, then all greens, then all blues, each as 16 bits with the 8-bit
      // colour in the high byte: 0x80 is stored as 0x8000.
      EXPECT_EQ(u16(f, colourMap + 2 * i), ((b.colours[i] >> 16) & 0xFF) << 8);
      EXPECT_EQ(u16(f, colourMap + 2 * (colours + i)), ((b.colours[i] >> 8) & 0xFF) << 8);
      EXPECT_EQ(u16(f, colourMap + 2 * (2 * colours + i)), (b.colours[i] & 0xFF) << 8);
    }
    EXPECT_GT(f.size(), pixels) << "the strip follows the colour map";
  }
}

// The packets of one row, as (header, bytes) pairs.
std::vector<std::pair<int, std::vector<int>>> packetsOf(const std::string& packed) {
  std::vector<std::pair<int, std::vector<int>>> out;
  for (std::size_t i = 0; i < packed.size();) {
    // The header is a signed byte. From 0 up it announces header + 1 literal bytes; a negative one
    // means that the single byte after it is repeated 1 - header times, so -71 stands for 72.
    const int header = static_cast<std::int8_t>(packed[i++]);
    const std::size_t n = header >= 0 ? static_cast<std::size_t>(header) + 1 : 1;
    std::vector<int> bytes;
    // The second condition stops a packet cut short at the end of the data; its short byte list
    // then fails the comparison.
    for (std::size_t k = 0; k < n && i < packed.size(); ++k)
      bytes.push_back(static_cast<std::uint8_t>(packed[i++]));
    out.emplace_back(header, bytes);
  }
  return out;
}

std::vector<std::uint8_t> counting(int n) {
  std::vector<std::uint8_t> row;
  // Neighbouring bytes always differ, so the row contains no run.
  for (int i = 0; i < n; ++i) row.push_back(static_cast<std::uint8_t>(i));
  return row;
}

TEST(PackBits, RunsLiteralsAndTheLimitOf127) {
  using Packets = std::vector<std::pair<int, std::vector<int>>>;
  const std::vector<std::uint8_t> literal130 = counting(130);
  std::vector<int> first128(literal130.begin(), literal130.begin() + 128);
  // A packet covers at most 128 bytes: 200 equal ones become runs of 128 and 72, and 129 leave a
  // single byte that goes out as a literal. In 1, 2, 3, 3, 3, 4 the literal takes the first 3
  // along, so the run after it covers the other two.
  const struct {
    const char* what;
    std::vector<std::uint8_t> row;
    Packets packets;
  } cases[] = {
      {"200 equal bytes", std::vector<std::uint8_t>(200, 9), {{-127, {9}}, {-71, {9}}}},
      {"a literal ends with the first byte of a run",
       {1, 2, 3, 3, 3, 4},
       {{2, {1, 2, 3}}, {-1, {3}}, {0, {4}}}},
      {"one byte", {5}, {{0, {5}}}},
      {"two equal bytes", {5, 5}, {{-1, {5}}}},
      {"128 equal bytes", std::vector<std::uint8_t>(128, 1), {{-127, {1}}}},
      {"129 equal bytes", std::vector<std::uint8_t>(129, 1), {{-127, {1}}, {0, {1}}}},
      {"a literal to the row's end", {1, 2}, {{1, {1, 2}}}},
      {"130 different bytes", literal130, {{127, first128}, {1, {128, 129}}}},
  };
  for (const auto& c : cases) {
    std::string out;
    // With a single row the step between rows is not needed and is 0.
    imgPackBitsRows(out, c.row.data(), 0, c.row.size(), 1);
    EXPECT_EQ(packetsOf(out), c.packets) << c.what;
  }
}

TEST(PackBits, EachRowIsPackedOnItsOwnInTheOrderGiven) {
  // Two rows of the same byte: a run must not reach into the next row.
  const std::uint8_t rows[] = {7, 7, 7, 7, 7, 7, 1, 2};
  std::string out;
  // Packing starts at the second row in memory and steps back by 4, the order a bottom-up bitmap
  // needs. The row 7, 7, 1, 2 gives a run of two and a literal, and 7, 7, 7, 7 a run of four,
  // although the six sevens adjoin in memory.
  imgPackBitsRows(out, rows + 4, -4, 4, 2);
  const std::vector<std::pair<int, std::vector<int>>> expected = {
      {-1, {7}}, {1, {1, 2}}, {-3, {7}}};
  EXPECT_EQ(packetsOf(out), expected);
}

TEST(TiffPixels, TrueColourRowsGoTopFirstInRedGreenBlueOrder) {
  // Four pixels of 3 bytes make 12, a multiple of 4, so the rows have no padding and the top row
  // starts at byte 12.
  Raster_Bitmap b = testPicture(4, 2, 24);
  // Bottom row blue, green, red = 1, 2, 3; top row 4, 5, 6.
  for (int x = 0; x < 4; ++x) {
    b.bits[3 * x] = 1, b.bits[3 * x + 1] = 2, b.bits[3 * x + 2] = 3;
    b.bits[12 + 3 * x] = 4, b.bits[12 + 3 * x + 1] = 5, b.bits[12 + 3 * x + 2] = 6;
  }
  std::vector<std::uint8_t> buffer = b.bits;
  std::string out;
  imgTiffWritePixels(out, buffer, imgDescribeBitmap(b));
  EXPECT_EQ(buffer[0], 3) << "the buffer holds red, green, blue afterwards";
  EXPECT_EQ(buffer[2], 1);
  // No two neighbouring bytes are equal, so each row is one literal of 12 bytes with the header
  // 11.
  const std::vector<std::pair<int, std::vector<int>>> expected = {
      {11, {6, 5, 4, 6, 5, 4, 6, 5, 4, 6, 5, 4}}, {11, {3, 2, 1, 3, 2, 1, 3, 2, 1, 3, 2, 1}}};
  EXPECT_EQ(packetsOf(out), expected);
}

// What libtiff reads of a file: the fields and every row, top row first.
struct Libtiff_Picture {
  // Tells a file that could not be opened from one whose fields read as 0.
  bool opened = false;
  std::uint32_t width = 0, height = 0;
  std::uint16_t bits = 0, samples = 0, photometric = 0, compression = 0;
  std::vector<std::uint16_t> reds, greens, blues;
  std::vector<std::vector<std::uint8_t>> rows;
  std::string errors;
};

std::string& libtiffErrors() {
  // libtiff's handlers are plain functions with no pointer to the caller's data, so their messages
  // gather in this one static string.
  static std::string text;
  return text;
}
void collectError(const char* module, const char* format, va_list args) {
  char line[512];
  // The message is cut to fit the buffer; the module may be null and then counts as empty.
  std::vsnprintf(line, sizeof line, format, args);
  libtiffErrors() += std::string(module ? module : "") + ": " + line + "\n";
}
// The layout has its tags out of order (StripOffsets after
// SamplesPerPixel), zero bytes in the software text and no
// StripByteCounts: libtiff warns of these three and reads on. Any other
// warning counts as an error.
void collectWarning(const char* module, const char* format, va_list args) {
  char line[512];
  std::vsnprintf(line, sizeof line, format, args);
  const std::string text = line;
  // The match is on libtiff's own wording, so a library that words these warnings differently
  // makes the tests fail.
  for (const char* known : {"tags are not sorted in ascending order", "contains null byte in value",
                            "missing required \"StripByteCounts\""})
    if (text.find(known) != std::string::npos) return;
  libtiffErrors() += std::string(module ? module : "") + ": warning " + text + "\n";
}

Libtiff_Picture readWithLibtiff(const std::string& name) {
  Libtiff_Picture p;
  // The text is shared by all reads, so messages of an earlier file must go before this one is
  // opened.
  libtiffErrors().clear();
  TIFFSetErrorHandler(collectError);
  TIFFSetWarningHandler(collectWarning);
  TIFF* t = TIFFOpen(name.c_str(), "r");
  if (t == nullptr) {
    p.errors = libtiffErrors();
    return p;
  }
  p.opened = true;
  TIFFGetField(t, TIFFTAG_IMAGEWIDTH, &p.width);
  TIFFGetField(t, TIFFTAG_IMAGELENGTH, &p.height);
  // For an absent tag this form supplies libtiff's default. The plain TIFFGetField calls leave the
  // field at its initial 0.
  TIFFGetFieldDefaulted(t, TIFFTAG_BITSPERSAMPLE, &p.bits);
  TIFFGetFieldDefaulted(t, TIFFTAG_SAMPLESPERPIXEL, &p.samples);
  TIFFGetField(t, TIFFTAG_PHOTOMETRIC, &p.photometric);
  TIFFGetField(t, TIFFTAG_COMPRESSION, &p.compression);
  std::uint16_t *r = nullptr, *g = nullptr, *b = nullptr;
  if (p.photometric == PHOTOMETRIC_PALETTE && TIFFGetField(t, TIFFTAG_COLORMAP, &r, &g, &b)) {
    // The three arrays belong to the open file, so they are copied before TIFFClose. Each has one
    // entry per index: 256 at 8 bits, 2 at 1 bit.
    p.reds.assign(r, r + (1 << p.bits));
    p.greens.assign(g, g + (1 << p.bits));
    p.blues.assign(b, b + (1 << p.bits));
  }
  std::vector<std::uint8_t> row(static_cast<std::size_t>(TIFFScanlineSize(t)));
  for (std::uint32_t y = 0; y < p.height; ++y) {
    // A row that does not decode ends the loop; the caller notices from the number of rows.
    if (TIFFReadScanline(t, row.data(), y) < 0) break;
    p.rows.push_back(row);
  }
  TIFFClose(t);
  // Taken after closing, so that messages from TIFFClose are included.
  p.errors = libtiffErrors();
  return p;
}

// The picture's row y from the top as the file stores it: the bytes of its
// width, red, green, blue at 24 bits.
std::vector<std::uint8_t> fileRow(const Raster_Bitmap& b, int y) {
  const auto rowBytes = static_cast<std::size_t>(imgRowBytes(b.bitCount, b.width));
  // The bitmap's last row is the top one, so row 0 of a picture 5 high is found at index 4.
  const std::uint8_t* p = b.bits.data() + static_cast<std::size_t>(b.height - 1 - y) * rowBytes;
  // Rounds up to whole bytes and leaves out the padding: 24 pixels of 1 bit are 3 bytes.
  std::vector<std::uint8_t> row(p, p + (static_cast<std::size_t>(b.bitCount) * b.width + 7) / 8);
  if (b.bitCount == 24)
    for (std::size_t x = 0; x + 2 < row.size(); x += 3) std::swap(row[x], row[x + 2]);
  return row;
}

struct Written_Case {
  int depth, width, height, words;
};
// A words value of -1 means no private block. The picture 400 wide has 1200 bytes a row, far more
// than one packet can hold.
constexpr Written_Case kWrittenCases[] = {{24, 60, 37, -1}, {24, 400, 9, 3}, {8, 36, 20, -1},
                                          {8, 36, 20, 64},  {4, 20, 7, 2},   {1, 24, 5, -1}};

std::string writtenFile(const std::string& name, const Raster_Bitmap& b, int words) {
  Image_Settings.outputFormat = kImageFormatTiff;
  Image_Writer.privateSwitch = words >= 0 ? 1 : 0;
  Image_Writer.wordCount = words < 0 ? 0 : words;
  // The words turn negative from the second one on (3, -2, -7), so the sign has to survive the
  // file.
  for (int i = 0; i < 64; ++i) Image_Writer.words[i] = -5 * i + 3;
  // An EXPECT, because gtest's ASSERT macros cannot be used in a function that returns a value.
  EXPECT_TRUE(imgWriteImageFile(b, name.c_str(), imgDescribeBitmap(b)));
  return name;
}

TEST_F(TiffWriting, LibtiffReadsEveryFileToTheSamePixels) {
  for (const auto& c : kWrittenCases) {
    SCOPED_TRACE(testing::Message() << c.depth << " bits, " << c.width << " wide");
    const Raster_Bitmap b = testPicture(c.width, c.height, c.depth);
    const Libtiff_Picture p = readWithLibtiff(writtenFile(file("libtiff.tif"), b, c.words));
    ASSERT_TRUE(p.opened) << p.errors;
    EXPECT_EQ(p.errors, "");
    EXPECT_EQ(p.width, static_cast<std::uint32_t>(b.width));
    EXPECT_EQ(p.height, static_cast<std::uint32_t>(b.height));
    EXPECT_EQ(p.compression, COMPRESSION_PACKBITS);
    EXPECT_EQ(p.photometric, c.depth == 24 ? PHOTOMETRIC_RGB : PHOTOMETRIC_PALETTE);
    // True colour is 8 bits times 3 samples; a palette picture has its depth times 1.
    EXPECT_EQ(p.bits * p.samples, c.depth);
    ASSERT_EQ(p.rows.size(), static_cast<std::size_t>(b.height));
    for (int y = 0; y < b.height; ++y) EXPECT_EQ(p.rows[y], fileRow(b, y)) << "row " << y;
    // At 24 bits no colour map was read, so the loop does not run.
    for (std::size_t i = 0; i < p.reds.size(); ++i) {
      EXPECT_EQ(p.reds[i] >> 8, (b.colours[i] >> 16) & 0xFF);
      EXPECT_EQ(p.greens[i] >> 8, (b.colours[i] >> 8) & 0xFF);
      EXPECT_EQ(p.blues[i] >> 8, b.colours[i] & 0xFF);
    }
  }
}

std::string commandOutput(const std::string& command, int& status) {
  std::string text;
  FILE* p = ::popen(command.c_str(), "r");
  if (p == nullptr) {
    status = -1;
    return text;
  }
  char buffer[4096];
  // fread returns 0 at the end of the output, which ends the loop.
  for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, p)) > 0;) text.append(buffer, n);
  // pclose returns the command's wait status, where 0 means it ended normally with exit code 0.
  status = ::pclose(p);
  return text;
}

TEST_F(TiffWriting, TiffinfoDescribesEveryFile) {
  // The tool may not be installed, and that must not count as a failure of the writer.
  if (std::system("command -v tiffinfo >/dev/null 2>&1") != 0)
    GTEST_SKIP() << "tiffinfo is missing (libtiff-tools: scripts/deps)";
  for (const auto& c : kWrittenCases) {
    SCOPED_TRACE(testing::Message() << c.depth << " bits, " << c.width << " wide");
    const Raster_Bitmap b = testPicture(c.width, c.height, c.depth);
    const std::string name = writtenFile(file("info.tif"), b, c.words);
    int status = 0;
    // -D reads the strip as well: a strip that does not decode is an error.
    const std::string info = commandOutput("tiffinfo -D " + name + " 2>&1", status);
    EXPECT_EQ(status, 0) << info;
    EXPECT_NE(info.find("Image Width: " + std::to_string(b.width) +
                        " Image Length: " + std::to_string(b.height)),
              std::string::npos)
        << info;
    EXPECT_NE(info.find("Compression Scheme: PackBits"), std::string::npos) << info;
    EXPECT_NE(info.find(c.depth == 24 ? "Photometric Interpretation: RGB color"
                                      : "Photometric Interpretation: palette color"),
              std::string::npos)
        << info;
    EXPECT_NE(info.find("Software: Yorvane 7.0"), std::string::npos) << info;
    EXPECT_EQ(info.find("Error"), std::string::npos) << info;
  }
}

TEST_F(TiffWriting, TheProgramsReaderGetsBackThePixelsAndTheWords) {
  for (const auto& c : kWrittenCases) {
    SCOPED_TRACE(testing::Message() << c.depth << " bits, " << c.width << " wide");
    const Raster_Bitmap b = testPicture(c.width, c.height, c.depth);
    // Loading also fills the global Tiff_Words, which is checked at the end of each round.
    const Raster_Bitmap back = imgLoadPicture(writtenFile(file("back.tif"), b, c.words));
    ASSERT_FALSE(back.empty());
    EXPECT_EQ(back.width, b.width);
    EXPECT_EQ(back.height, b.height);
    EXPECT_EQ(back.bitCount, b.bitCount);
    // The pixels of each row; a 1-bit row's padding to a whole word is no
    // part of the file.
    const std::size_t row = static_cast<std::size_t>(imgRowBytes(b.bitCount, b.width));
    // At 1 bit and 24 pixels, 3 bytes of each row are compared and the padding after them is
    // skipped.
    const std::size_t used = (static_cast<std::size_t>(b.bitCount) * b.width + 7) / 8;
    // Equal sizes keep the row-by-row comparison below inside both buffers.
    ASSERT_EQ(back.bits.size(), b.bits.size());
    for (std::size_t at = 0; at < b.bits.size(); at += row)
      EXPECT_TRUE(
          std::equal(b.bits.begin() + at, b.bits.begin() + at + used, back.bits.begin() + at))
          << "row " << at / row;
    if (c.depth < 24) { EXPECT_EQ(back.colours, b.colours); }
    // A file without a private block must leave the count at 0, even though the round before it
    // read some words.
    ASSERT_EQ(Tiff_Words.count, c.words < 0 ? 0 : c.words);
    for (int i = 0; i < Tiff_Words.count; ++i)
      EXPECT_EQ(static_cast<std::int32_t>(Tiff_Words.words[i]), -5 * i + 3);
    EXPECT_TRUE(imgtest::shown().empty());
  }
}

TEST_F(TiffWriting, ThePictureIsWrittenAsBmpUnlessTiffIsAsked) {
  const Raster_Bitmap b = testPicture(8, 2, 8);
  ASSERT_TRUE(imgWriteImageFile(b, file("plain").c_str(), imgDescribeBitmap(b)));
  EXPECT_EQ(contentOf(file("plain")).substr(0, 2), "BM");
  Image_Settings.outputFormat = kImageFormatTiff;
  // The same name is written again, so the TIFF has to replace the BMP file.
  ASSERT_TRUE(imgWriteImageFile(b, file("plain").c_str(), imgDescribeBitmap(b)));
  // The length 4 is given because the signature ends in a zero byte.
  EXPECT_EQ(contentOf(file("plain")).substr(0, 4), std::string("II*\0", 4));
}

// A BMP file of the container's name would take the place of every picture
// in it: a slot is written as TIFF whatever the output format.
TEST_F(TiffWriting, AContainerSlotTakesATiffPictureEvenWhileBmpIsSet) {
  const Raster_Bitmap b = testPicture(8, 2, 8);
  Image_Settings.outputFormat = kImageFormatTiff;
  // The second argument of imgDescribeBitmap is the slot that the picture takes in the container.
  ASSERT_TRUE(imgWriteImageFile(b, file("box.tta").c_str(), imgDescribeBitmap(b, 0)));
  Image_Settings.outputFormat = kImageFormatBmp;
  ASSERT_TRUE(imgWriteImageFile(b, file("box.tta").c_str(), imgDescribeBitmap(b, 1)));
  const std::string f = contentOf(file("box.tta"));
  ASSERT_GE(f.size(), 1024u);
  // The container starts with a table of 32-bit numbers, one per slot, that count blocks of 512
  // bytes. Slot 0 says 1, so its picture starts at byte 512.
  EXPECT_EQ(imgtest::s32(f, 0), 1) << "slot 0 kept";
  const int first = imgtest::s32(f, 4);
  // Slot 1 must start beyond block 1, where the picture of slot 0 begins. A value of 3, for
  // example, would put it at byte 1536.
  ASSERT_GT(first, 1);
  EXPECT_EQ(f.substr(512 * static_cast<std::size_t>(first), 4), std::string("II*\0", 4));
}

}  // namespace

// The picture readers: BMP files of every depth and compression they decode,
// JPEG files in colour and grey, and files of each kind that are cut short,
// malformed or too big, which fail with a message.
#include <GL/gl.h>
#include <gtest/gtest.h>

#include <memory>

#include "viewer/bmp_reader.h"
#include "viewer/image.h"
#include "viewer/tests/image_files.h"
#include "viewer/tests/viewer_test_support.h"

namespace vz {
namespace {

using test::BmpSpec;
using test::Bytes;
using RGB = std::array<int, 3>;

// Palette entry i: red 10 i, green i + 1, blue 255 - i (stored blue first).
Bytes palette(int entries, bool os2 = false) {
  Bytes p;
  // Four bytes an entry is enough for both layouts; the os2 form fills only three of them.
  p.reserve(static_cast<std::size_t>(entries) * 4);
  for (int i = 0; i < entries; ++i) {
    // One byte at a time: g++ 12's -O3 takes an initializer-list insert
    // here for an overflow of an empty vector.
    p.push_back(static_cast<std::uint8_t>(255 - i));
    p.push_back(static_cast<std::uint8_t>(i + 1));
    // The cast keeps the low byte, so from entry 26 on the red wraps: 10 * 26 = 260 is stored as
    // 4. Entry 255 wraps its green too, from 256 to 0.
    p.push_back(static_cast<std::uint8_t>(10 * i));
    if (!os2) p.push_back(0);
  }
  return p;
}
// The colour expected for index i, red first. The remainders repeat the wraparound of the stored
// bytes, so entry(200) is {208, 201, 55}; change this and palette() together.
RGB entry(int i) { return {10 * i % 256, (i + 1) % 256, 255 - i}; }
// Pixels that run-length data skips over are expected to be black, not palette entry 0, which is
// {0, 1, 255}.
const RGB kUnset = {0, 0, 0};

class BmpReaderTest : public test::ViewerFolder {
 protected:
  // Reads the bytes as a file; the standard error text in error_.
  bool read(const Bytes& bytes, RgbPicture& picture) {
    // Each call overwrites the same file, and opening it for writing empties it first, so a short
    // case never keeps the tail of a longer one.
    test::writeBytes(path("p.bmp"), bytes);
    ::testing::internal::CaptureStderr();
    // The result is held back until the capture has ended: googletest allows one stderr capture at
    // a time, so returning early would break the next read.
    const bool ok = readBmpPicture(path("p.bmp"), picture);
    error_ = ::testing::internal::GetCapturedStderr();
    return ok;
  }
  // Rows are packed three bytes a pixel without padding, and row 0 is the bottom one. In a picture
  // 3 wide, pixel (1, 1) starts at byte (1 * 3 + 1) * 3 = 12.
  static RGB pixel(const RgbPicture& p, int x, int y) {
    const std::uint8_t* at = p.pixels.data() + (static_cast<std::size_t>(y) * p.width + x) * 3;
    return {at[0], at[1], at[2]};
  }
  std::string error_;
};

// One picture that must decode: the spec is filled by position, in the order of BmpSpec's fields,
// and its dataOffset stays -1.
struct Decoded {
  const char* name;
  BmpSpec spec;
  std::vector<std::vector<RGB>> rows;  // bottom row first
};

TEST_F(BmpReaderTest, EachDepthAndCompressionDecodesItsPixelsRowByRow) {
  // Stored bytes 1, 2, 3 are blue, green, red and so come back as {3, 2, 1}; the 0xEE filler would
  // show up in the second row if the padding were read as pixels. In the 1-bit case the first byte
  // gives 1 0 1 1 0 0 0 0 and the top two bits of the next give 0 1. In RLE8 a zero count is an
  // escape: 0 0 ends the line, 0 1 ends the picture, 0 2 moves, and 0 3 or more copies that many
  // indices, padded to an even number of bytes.
  const Decoded cases[] = {
      {"24 bits, 3 wide: rows of 9 bytes padded to 12",
       {3, 2, 24, 0, false, {}, {1,  2,  3,  4,  5,  6,  7,  8,  9,  0xEE, 0xEE, 0xEE,  //
                                 10, 11, 12, 13, 14, 15, 16, 17, 18, 0xEE, 0xEE, 0xEE}},
       {{{3, 2, 1}, {6, 5, 4}, {9, 8, 7}}, {{12, 11, 10}, {15, 14, 13}, {18, 17, 16}}}},
      {"32 bits: the fourth byte passed over",
       {2, 1, 32, 0, false, {}, {1, 2, 3, 99, 4, 5, 6, 99}},
       {{{3, 2, 1}, {6, 5, 4}}}},
      {"1 bit, eight to a byte from the highest bit",
       {10, 1, 1, 0, false, palette(2), {0b10110000, 0b01000000, 0, 0}},
       {{entry(1), entry(0), entry(1), entry(1), entry(0), entry(0), entry(0), entry(0), entry(0),
         entry(1)}}},
      {"4 bits, high half first",
       {3, 1, 4, 0, false, palette(16), {0x12, 0x30, 0, 0}},
       {{entry(1), entry(2), entry(3)}}},
      {"8 bits through the palette",
       {2, 2, 8, 0, false, palette(256), {7, 200, 0, 0, 255, 0, 0, 0}},
       {{entry(7), entry(200)}, {entry(255), entry(0)}}},
      {"the 12-byte header with 3-byte palette entries",
       {2, 1, 1, 0, true, palette(2, true), {0b01000000, 0, 0, 0}},
       {{entry(0), entry(1)}}},
      {"RLE8: runs, an absolute run, end of line, a move and end of picture",
       {4, 3, 8, 1, false, palette(256), {2, 5, 0, 0,  // row 0: two of 5, then end of line
                                          0, 3, 1, 2, 3, 0,
                                          1, 7,  // row 1: absolute 1 2 3 (padded), one 7
                                          0, 0, 0, 2, 2, 0,  // end of line, move two right
                                          2, 9, 0, 1}},      // two of 9, end of picture
       {{entry(5), entry(5), kUnset, kUnset},
        {entry(1), entry(2), entry(3), entry(7)},
        {kUnset, kUnset, entry(9), entry(9)}}},
      {"RLE4: alternating run and an odd absolute run",
       {5,
        2,
        4,
        2,
        false,
        palette(16),
        {5, 0x12, 0, 0,              // 1 2 1 2 1, end of line
         0, 5, 0x34, 0x56, 0x70, 0,  // absolute 3 4 5 6 7 (three bytes, padded)
         0, 1}},
       {{entry(1), entry(2), entry(1), entry(2), entry(1)},
        {entry(3), entry(4), entry(5), entry(6), entry(7)}}},
  };
  for (const Decoded& c : cases) {
    SCOPED_TRACE(c.name);
    RgbPicture picture;
    // Assertions, not expectations, for the result and sizes: the loops below index c.rows by the
    // decoded sizes and would run past it if they differed.
    ASSERT_TRUE(read(test::bmpBytes(c.spec), picture)) << error_;
    ASSERT_EQ(picture.width, c.spec.width);
    ASSERT_EQ(picture.height, c.spec.height);
    // Both sides count y from the bottom, the order in which the file stores its rows, so no flip
    // is needed.
    for (int y = 0; y < picture.height; ++y)
      for (int x = 0; x < picture.width; ++x)
        EXPECT_EQ(pixel(picture, x, y), c.rows[y][x]) << x << "," << y;
  }
}

// One file that must be refused; message is a fragment to be found somewhere in the error text,
// not the whole text.
struct Refused {
  const char* name;
  Bytes file;
  const char* message;
};

// Changes only the offset written in the header; the pixel data still follows the palette. The
// spec is taken by value, so the caller's is untouched.
Bytes withOffset(BmpSpec spec, long long offset) {
  spec.dataOffset = offset;
  return test::bmpBytes(spec);
}

TEST_F(BmpReaderTest, MalformedFilesFailWithTheReadersMessage) {
  // One row of two 24-bit pixels: 6 bytes padded to 8. Several cases reuse it under sizes or an
  // offset it does not match, so that the header alone makes the file bad.
  const Bytes rgb2x1 = {1, 2, 3, 4, 5, 6, 0, 0};
  // Each case breaks one rule. The cut header has 17 bytes, 14 of file header and 3 of the next.
  // 1000 x 1000 pixels need 3,000,000 bytes where 8 are given. The 8-bit palette has 3 entries
  // where a zero colour count means 256. For RLE8, {5, 1} puts five pixels into a row of two, {0,
  // 0} steps above a one-row picture before the next run, {0, 2, 5, 0} moves five right in a width
  // of two, and {0, 100, 1, 2} promises 100 indices but holds two.
  const Refused cases[] = {
      {"empty file", {}, "is not a valid BMP file!\n"},
      {"not a bitmap",
       {'G', 'I', 'F', '8', '9', 'a', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
       "is not a valid BMP file!\n"},
      {"header cut short",
       {'B', 'M', 0, 0, 0, 0, 0, 0, 0, 0, 54, 0, 0, 0, 40, 0, 0},
       "header is cut short"},
      {"16 bits a pixel", test::bmpBytes({2, 1, 16, 0, false, {}, {1, 2, 3, 4}}),
       "bitmaps of 16 bits a pixel are not read"},
      {"bit fields", test::bmpBytes({2, 1, 16, 3, false, {}, {1, 2, 3, 4}}),
       "unsupported bitmap type or bad file compression type (3)\n"},
      {"huge sizes", test::bmpBytes({100000, 100000, 24, 0, false, {}, rgb2x1}),
       "sizes (100000 x 100000) cannot be read"},
      {"a height below zero", test::bmpBytes({2, -1, 24, 0, false, {}, rgb2x1}), "cannot be read"},
      {"rows the file cannot hold", test::bmpBytes({1000, 1000, 24, 0, false, {}, rgb2x1}),
       "shorter than the picture's sizes"},
      {"palette cut short", test::bmpBytes({2, 1, 8, 0, false, palette(3), {}}),
       "palette is cut short"},
      {"pixel data beyond the end", withOffset({2, 1, 24, 0, false, {}, rgb2x1}, 5000),
       "beyond the end of the file"},
      {"RLE8 run past the row", test::bmpBytes({2, 1, 8, 1, false, palette(256), {5, 1, 0, 1}}),
       "a run leaves the picture"},
      {"RLE8 run above the picture",
       test::bmpBytes({2, 1, 8, 1, false, palette(256), {0, 0, 1, 1, 0, 1}}),
       "a run leaves the picture"},
      {"RLE8 move off the picture",
       test::bmpBytes({2, 2, 8, 1, false, palette(256), {0, 2, 5, 0, 1, 1, 0, 1}}),
       "a move leaves the picture"},
      {"RLE8 absolute run past the row",
       test::bmpBytes({2, 1, 8, 1, false, palette(256), {0, 3, 1, 2, 3, 0, 0, 1}}),
       "a run leaves the picture"},
      {"RLE8 absolute run past the data",
       test::bmpBytes({200, 1, 8, 1, false, palette(256), {0, 100, 1, 2}}), "ends inside a run"},
      {"RLE8 without an end", test::bmpBytes({4, 1, 8, 1, false, palette(256), {1, 1}}),
       "ends before the end of the picture"},
      {"RLE4 run past the row", test::bmpBytes({3, 1, 4, 2, false, palette(16), {4, 0x12, 0, 1}}),
       "a run leaves the picture"},
      {"RLE8 on a 4-bit picture", test::bmpBytes({2, 1, 4, 1, false, palette(16), {2, 1, 0, 1}}),
       "does not fit the depth"},
  };
  for (const Refused& c : cases) {
    SCOPED_TRACE(c.name);
    RgbPicture picture;
    EXPECT_FALSE(read(c.file, picture));
    EXPECT_NE(error_.find(c.message), std::string::npos) << error_;
    // A refused file must leave no pixels behind, even when the fault shows up only in the middle
    // of the run-length data.
    EXPECT_TRUE(picture.pixels.empty());
  }
}

TEST_F(BmpReaderTest, AFileCutShortAnywhereFailsWithAMessage) {
  // The first file is 14 + 40 + 24 = 78 bytes, the second 14 + 40 + 1024 + 10 = 1088. Bytes(24, 7)
  // is twenty-four bytes of value 7, two padded rows of 12.
  for (const BmpSpec& spec :
       {BmpSpec{3, 2, 24, 0, false, {}, Bytes(24, 7)},
        BmpSpec{4, 1, 8, 1, false, palette(256), {0, 3, 1, 2, 3, 0, 1, 4, 0, 1}}}) {
    // The loop stops short of the full length, as the whole file would decode. For the second file
    // the last length tried is 1086, which drops just the end-of-picture code: all four pixels are
    // there, yet the read must still fail.
    const Bytes whole = test::bmpBytes(spec);
    // Every length up to the palette's end, then every third one.
    for (std::size_t length = 0; length < whole.size(); length += length < 60 ? 1 : 3) {
      SCOPED_TRACE(length);
      RgbPicture picture;
      EXPECT_FALSE(read(Bytes(whole.begin(), whole.begin() + static_cast<long>(length)), picture));
      EXPECT_FALSE(error_.empty());
    }
  }
}

TEST_F(BmpReaderTest, AMissingFileIsReportedByName) {
  ::testing::internal::CaptureStderr();
  RgbPicture picture;
  EXPECT_FALSE(readBmpPicture(path("none.bmp"), picture));
  // The whole text is compared here, so any additional output on stderr fails the test.
  EXPECT_EQ(::testing::internal::GetCapturedStderr(),
            "error: couldn't open \"" + path("none.bmp") + "\"!\n");
}

class JpegReaderTest : public test::ViewerFolder {};

TEST_F(JpegReaderTest, ColourAndGreyPicturesBecomeRgbaRowsBottomUp) {
  // Top half red and bottom half blue; grey: top white, bottom black.
  test::writeJpeg(path("c.jpg"), 16, 16, false, [](int, int y) {
    // The sample function counts y from the top while the reader returns the bottom row first, so
    // red, written first, must come out in the later rows.
    return y < 8 ? std::array<int, 3>{255, 0, 0} : std::array<int, 3>{0, 0, 255};
  });
  // For a grey file writeJpeg stores only element 0 of each sample; the two zeros are ignored.
  test::writeJpeg(path("g.jpg"), 16, 16, true, [](int, int y) {
    return std::array<int, 3>{y < 8 ? 255 : 0, 0, 0};
  });
  // components is what the reader reports about the file's kind, 4 for colour and 1 for grey. It
  // is not the pixel stride: both kinds are delivered as four bytes a pixel.
  struct Case {
    const char* file;
    int components;
    RGB top, bottom;
  } cases[] = {{"c.jpg", 4, {255, 0, 0}, {0, 0, 255}}, {"g.jpg", 1, {255, 255, 255}, {0, 0, 0}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    CJpegImage image;
    // An empty string means success. The assertion stops the test before a failed read's pixels
    // are dereferenced.
    ASSERT_EQ(image.readJpegFile(path(c.file)), "");
    EXPECT_EQ(image.width(), 16);
    EXPECT_EQ(image.height(), 16);
    EXPECT_EQ(image.format(), static_cast<GLenum>(GL_RGBA));
    EXPECT_EQ(image.components(), c.components);
    // JPEG loses some precision even at quality 100, so each colour may be off by up to 8. Alpha
    // must be exactly 255, since the file has none and the reader supplies it.
    auto near = [](const std::uint8_t* p, const RGB& want) {
      for (int k = 0; k < 3; ++k)
        if (std::abs(p[k] - want[k]) > 8) return false;
      return p[3] == 255;
    };
    const std::uint8_t* pixels = image.pixels();
    // The rows looked at, 2 and 13, keep well clear of the colour edge between rows 7 and 8, where
    // compression blurs most.
    EXPECT_TRUE(near(pixels + (2 * 16 + 5) * 4, c.bottom));  // row 2 from the bottom
    EXPECT_TRUE(near(pixels + (13 * 16 + 5) * 4, c.top));    // row 2 from the top
    if (c.components == 1)
      for (int i = 0; i < 16 * 16; ++i) {
        // Grey is spread evenly over red, green and blue, with no tolerance: the three must be
        // equal in every pixel, whatever the loss.
        EXPECT_EQ(pixels[i * 4], pixels[i * 4 + 1]);
        EXPECT_EQ(pixels[i * 4], pixels[i * 4 + 2]);
      }
  }
}

TEST_F(JpegReaderTest, BadFilesGiveTheReadersFailureText) {
  test::writeJpeg(path("ok.jpg"), 32, 32, false, [](int x, int y) {
    return std::array<int, 3>{x * 8, y * 8, 100};
  });
  const Bytes good = test::readBytes(path("ok.jpg"));
  Bytes huge = good;
  // The bound i + 8 keeps the last byte patched below inside the file.
  for (std::size_t i = 0; i + 8 < huge.size(); ++i)
    if (huge[i] == 0xFF && huge[i + 1] == 0xC0) {  // start of frame: height, width
      // After the two marker bytes come a two-byte length and one byte of precision, so height
      // sits at i + 5 and width at i + 7, high byte first. 30000 is stored as 0x75 0x30; at four
      // bytes a pixel such a picture would take 3.6 billion bytes.
      huge[i + 5] = 30000 >> 8, huge[i + 6] = 30000 & 0xFF;
      huge[i + 7] = 30000 >> 8, huge[i + 8] = 30000 & 0xFF;
      break;
    }
  // Forty bytes end inside the first quantization table: the start marker and the JFIF segment
  // take up the first 20.
  struct Case {
    const char* name;
    Bytes file;
  } cases[] = {{"not a picture", {'h', 'e', 'l', 'l', 'o'}},
               {"empty", {}},
               {"the header cut short", Bytes(good.begin(), good.begin() + 40)},
               {"sizes too big to hold", huge}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    test::writeBytes(path("bad.jpg"), c.file);
    CJpegImage image;
    ::testing::internal::CaptureStderr();
    // The same text covers each kind of bad content; libjpeg's own wording is not passed on in the
    // result.
    EXPECT_EQ(image.readJpegFile(path("bad.jpg")), "Fail to read given JPG file!");
    ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(image.pixels(), nullptr);
  }
  CJpegImage image;
  // A file that cannot be opened has its own text, with the path and a line end, unlike one that
  // opens but does not decode.
  EXPECT_EQ(image.readJpegFile(path("none.jpg")), "can't open " + path("none.jpg") + "\n");
}

TEST_F(JpegReaderTest, AFileCutShortAnywhereGivesAPictureOrTheFailureText) {
  test::writeJpeg(path("ok.jpg"), 24, 24, false, [](int x, int y) {
    return std::array<int, 3>{x * 10, y * 10, 50};
  });
  const Bytes good = test::readBytes(path("ok.jpg"));
  // Lengths go up in sevens from 0, so cuts fall in the headers as well as in the compressed data.
  for (std::size_t length = 0; length < good.size(); length += 7) {
    SCOPED_TRACE(length);
    test::writeBytes(path("cut.jpg"),
                     Bytes(good.begin(), good.begin() + static_cast<long>(length)));
    CJpegImage image;
    ::testing::internal::CaptureStderr();
    const std::string failure = image.readJpegFile(path("cut.jpg"));
    ::testing::internal::GetCapturedStderr();
    // Either outcome is accepted because it depends on where the cut falls; what must not happen
    // is a crash, another text, or a success with the wrong width.
    if (failure.empty())
      EXPECT_EQ(image.width(), 24);  // the rest of a picture cut inside its data is filled in
    else
      EXPECT_EQ(failure, "Fail to read given JPG file!");
  }
}

TEST(ImageFactoryTest, TheExtensionChoosesTheReader) {
  struct Case {
    const char* file;
    const char* kind;
  } cases[] = {{"PICTURE.JPEG", "jpeg"}, {"a.jpg", "jpeg"}, {"C:/x/b.JpG", "jpeg"},
               {"sky.BMP", "bmp"},       {"a.png", ""},     {"noextension", ""}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    // The caller owns the returned object. The names need not exist on disk, as the choice rests
    // on the extension in any mix of cases.
    std::unique_ptr<CImage> image(createImageForFile(c.file));
    // dynamic_cast on a null pointer gives null, so having no reader ends in the empty kind
    // without a separate check.
    const std::string kind = dynamic_cast<CJpegImage*>(image.get()) != nullptr  ? "jpeg"
                             : dynamic_cast<CBmpImage*>(image.get()) != nullptr ? "bmp"
                                                                                : "";
    EXPECT_EQ(kind, c.kind);
  }
}

TEST(TextureSizeTest, SidesGoToTheNearerPowerOfTwo) {
  // A side halfway between two powers goes up: 3 gives 4, 6 gives 8 and 96 gives 128, while 95
  // still gives 64. 3379 lies above 3072, the middle of 2048 and 4096, and so gives 4096. Zero has
  // no power of two and gives -1.
  const std::pair<int, int> cases[] = {{0, -1},    {1, 1},     {2, 2},      {3, 4},     {5, 4},
                                       {6, 8},     {95, 64},   {96, 128},   {100, 128}, {256, 256},
                                       {300, 256}, {200, 256}, {3379, 4096}};
  for (const auto& [side, size] : cases) EXPECT_EQ(textureSize(side), size) << side;
}

}  // namespace
}  // namespace vz

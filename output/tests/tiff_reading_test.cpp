// The TIFF reader over files libtiff writes (both byte orders, the three
// compressions, several strips and a short last one, palettes and grey
// pictures, widths that are not multiples of 4) and files written byte by
// byte (field types, private words, counts that do not fit the file).
#include <gtest/gtest.h>

#include <string>

#include "output/picture_reading.h"
#include "output/tests/picture_fixtures.h"
#include "solids/facet_pass.h"
#include "solids/shade_bands.h"

namespace {

using namespace picturetest;

class TiffReading : public PictureTest {};

// The colour the reader must give pixel (x, y) of a file of that layout.
std::uint32_t expected(const Libtiff_Layout& s, int x, int y) {
  const int bpp = s.bits * s.samples;
  if (bpp == 24) return pattern(x, y);
  const unsigned i = indexPattern(x, y, bpp);
  if (s.colourMap) return paletteColour(i);
  const std::uint32_t grey = i * 255 / ((1u << bpp) - 1);
  return grey << 16 | grey << 8 | grey;
}

void expectPixels(const Raster_Bitmap& b, const Libtiff_Layout& s) {
  ASSERT_FALSE(b.empty());
  EXPECT_EQ(b.width, s.width / 4 * 4);
  EXPECT_EQ(b.height, s.height);
  for (int y = 0; y < b.height; ++y)
    for (int x = 0; x < b.width; ++x)
      ASSERT_EQ(colourAt(b, x, y), expected(s, x, y)) << "pixel " << x << "," << y;
}

TEST_F(TiffReading, LibtiffFilesReadPixelForPixel) {
  constexpr int kNone = COMPRESSION_NONE, kLzw = COMPRESSION_LZW, kPack = COMPRESSION_PACKBITS;
  const struct {
    const char* what;
    Libtiff_Layout layout;
  } cases[] = {
      {"raw II", {16, 8, 8, 3, kNone, 0, false, true}},
      {"raw MM", {16, 8, 8, 3, kNone, 0, true, true}},
      {"LZW II", {40, 9, 8, 3, kLzw, 0, false, true}},
      {"LZW MM", {40, 9, 8, 3, kLzw, 0, true, true}},
      {"PackBits II", {24, 6, 8, 3, kPack, 0, false, true}},
      {"PackBits MM", {24, 6, 8, 3, kPack, 0, true, true}},
      {"raw, strips of 5, short last", {12, 37, 8, 3, kNone, 5, false, true}},
      {"LZW, strips of 5, short last", {12, 37, 8, 3, kLzw, 5, true, true}},
      {"PackBits, strips of 5, short last", {12, 37, 8, 3, kPack, 5, false, true}},
      {"LZW, twelve strips", {20, 24, 8, 3, kLzw, 2, false, true}},
      {"8-bit palette", {20, 6, 8, 1, kLzw, 0, false, true}},
      {"4-bit palette", {20, 6, 4, 1, kPack, 3, true, true}},
      {"1-bit palette", {32, 6, 1, 1, kNone, 0, false, true}},
      {"8-bit grey, no ColorMap", {20, 6, 8, 1, kNone, 0, false, false}},
      {"4-bit grey, no ColorMap", {12, 5, 4, 1, kLzw, 0, false, false}},
      {"odd width, raw", {13, 7, 8, 3, kNone, 3, false, true}},
      {"odd width, LZW", {1001, 3, 8, 3, kLzw, 1, false, true}},
      {"odd width, PackBits", {7, 9, 8, 3, kPack, 2, true, true}},
      {"odd width, PackBits past the input buffer", {1001, 12, 8, 3, kPack, 5, false, true}},
      {"odd width, 4-bit", {11, 4, 4, 1, kNone, 0, false, true}},
      {"odd width, 1-bit", {21, 4, 1, 1, kPack, 0, false, true}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string name = tempName("libtiff.tif");
    ASSERT_TRUE(writeLibtiff(name, c.layout));
    expectPixels(imgLoadPicture(name), c.layout);
    int status = -1;
    expectPixels(imgLoadFile(name, status), c.layout);
    EXPECT_EQ(shownTexts(), "");
  }
}

// A 1-bit picture whose zero is white, without a ColorMap, has its ramp
// the other way round.
TEST_F(TiffReading, ZeroIsWhiteTurnsTheGreyRampRound) {
  Tiff_Bytes t;
  t.fields = plainFields(8, 1, 1, 1);
  t.fields[4].values = {0};  // PhotometricInterpretation WhiteIsZero
  t.strips = {{0x0F}};
  const Raster_Bitmap b = imgLoadPicture(writeFile("white.tif", t.bytes()));
  ASSERT_FALSE(b.empty());
  EXPECT_EQ(b.colours, (std::vector<std::uint32_t>{0xFFFFFF, 0}));
  EXPECT_EQ(colourAt(b, 0, 0), 0xFFFFFFu);
  EXPECT_EQ(colourAt(b, 7, 0), 0u);
}

TEST_F(TiffReading, ShortAndLongValuesInEitherByteOrder) {
  for (bool big : {false, true})
    for (std::uint16_t type : {std::uint16_t{3}, std::uint16_t{4}}) {
      SCOPED_TRACE(testing::Message() << (big ? "MM " : "II ") << (type == 3 ? "SHORT" : "LONG"));
      Tiff_Bytes t;
      t.bigEndian = big;
      t.fields = plainFields(9, 5, 8, 3, type);
      t.strips = {tiffRows(9, 5, 24)};
      const Raster_Bitmap b = imgLoadPicture(writeFile("types.tif", t.bytes()));
      ASSERT_FALSE(b.empty());
      EXPECT_EQ(b.width, 8);
      EXPECT_EQ(b.height, 5);
      EXPECT_EQ(colourAt(b, 7, 4), pattern(7, 4));
    }
}

// The private word block between the header and the directory: read when
// it fits there, never pixels taken for words.
TEST_F(TiffReading, PrivateWordsAreReadOnlyFromABlockThatFits) {
  const struct {
    const char* what;
    std::vector<std::uint32_t> words;
    std::uint32_t count;  // as written; ~0: the words' number
    int kept;
  } cases[] = {
      {"three words", {7, 0x01020304, 99}, ~0u, 3},
      {"sixty-four words", std::vector<std::uint32_t>(64, 5), ~0u, 64},
      {"a count of 65", std::vector<std::uint32_t>(65, 5), ~0u, 0},
      {"a count past the directory", {1, 2, 3}, 5, 0},
      {"a count of millions", {1, 2, 3}, 4000000, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Tiff_Bytes t;
    t.privateBlock = true;
    t.privateWords = c.words;
    t.privateCount = c.count;
    t.fields = plainFields(4, 2, 8, 3);
    t.strips = {tiffRows(4, 2, 24)};
    const Raster_Bitmap b = imgLoadPicture(writeFile("words.tif", t.bytes()));
    ASSERT_FALSE(b.empty()) << "the picture is read either way";
    EXPECT_EQ(colourAt(b, 3, 1), pattern(3, 1));
    ASSERT_EQ(Tiff_Words.count, c.kept);
    for (int i = 0; i < c.kept; ++i)
      EXPECT_EQ(Tiff_Words.words[i], c.words[static_cast<std::size_t>(i)]);
  }
}

// While the shading-words switch is on, the words become the shaded
// view's colour bands as soon as they are read.
TEST_F(TiffReading, ShadingWordsGoToTheShadedView) {
  Tiff_Bytes t;
  t.privateBlock = true;
  t.privateWords = {3, 5, 12};
  t.fields = plainFields(4, 1, 8, 3);
  t.strips = {tiffRows(4, 1, 24)};
  const std::string name = writeFile("shading.tif", t.bytes());
  ASSERT_FALSE(imgLoadPicture(name).empty());
  EXPECT_EQ(Shade_Bands.count, 0) << "the switch is off";
  Picture_Reader.shadingWords = 1;
  ASSERT_FALSE(imgLoadPicture(name).empty());
  EXPECT_EQ(Shade_Bands.count, 3);
  for (int k = 1; k <= 3; ++k) EXPECT_EQ(Used_Pen_Row(k), static_cast<int>(t.privateWords[k - 1]));
  Setup_Shade_Palette(0, 0);
}

// Each file is refused with the message that says why; no count read from
// the file takes a read past it.
TEST_F(TiffReading, FilesThatCannotBeReadSayWhy) {
  auto fileOf = [](auto change) {
    Tiff_Bytes t;
    t.fields = plainFields(8, 2, 8, 3);
    t.strips = {tiffRows(8, 2, 24)};
    change(t);
    return t.bytes();
  };
  auto field = [](Tiff_Bytes& t, std::uint16_t tag) -> Tiff_Field& {
    for (Tiff_Field& f : t.fields)
      if (f.tag == tag) return f;
    t.fields.push_back({tag, 3, {}});
    return t.fields.back();
  };
  const Bytes good = fileOf([](Tiff_Bytes&) {});
  const struct {
    const char* what;
    Bytes bytes;
    std::string message;
  } cases[] = {
      {"32 bits a pixel", fileOf([&](Tiff_Bytes& t) {
         field(t, 258).values = {8, 8, 8, 8};
         field(t, 277).values = {4};
       }),
       "Unknown or unsupported compression (32 bits/pixel)|"},
      {"JPEG compression", fileOf([&](Tiff_Bytes& t) { field(t, 259).values = {7}; }),
       "Unknown or unsupported compression|"},
      {"no strip offsets", fileOf([](Tiff_Bytes& t) { t.stripOffsets = false; }), "Bad TIFF file|"},
      {"a strip offset of 0", fileOf([&](Tiff_Bytes& t) {
         t.stripOffsets = false;
         t.fields.push_back({273, 4, {0}});
       }),
       "Bad TIFF file|"},
      {"a strip beyond the file", fileOf([&](Tiff_Bytes& t) {
         t.stripOffsets = false;
         t.fields.push_back({273, 4, {1u << 30}});
       }),
       "Bad TIFF file|"},
      {"one of two strips beyond the file", fileOf([&](Tiff_Bytes& t) {
         t.stripOffsets = false;
         field(t, 278).values = {1};
         t.fields.push_back({273, 4, {30, 1u << 30}});
       }),
       "Bad TIFF file|"},
      {"a strip list longer than the file", fileOf([&](Tiff_Bytes& t) {
         t.stripOffsets = false;
         t.fields.push_back({273, 4, {30, 40}, 1u << 28});
       }),
       "Bad TIFF file|"},
      {"a ColorMap of 771 values", fileOf([&](Tiff_Bytes& t) {
         t.fields = plainFields(8, 2, 8, 1);
         t.strips = {tiffRows(8, 2, 8)};
         t.fields.push_back({320, 3, std::vector<std::uint32_t>(771, 0x8000)});
       }),
       "Bad TIFF file|"},
      {"16 bits a sample", fileOf([&](Tiff_Bytes& t) {
         field(t, 258).values = {16, 16, 16};
       }),
       "Bad TIFF file|"},
      {"version 43",
       [&] {
         Bytes b = good;
         b[2] = 43;
         return b;
       }(),
       "TIFF file is corrupt|"},
      {"cut in the directory", Bytes(good.begin(), good.begin() + 30), "Bad TIFF file|"},
      {"cut in the pixels", Bytes(good.begin(), good.end() - 5), "Bad TIFF file|"},
  };
  for (const auto& c : cases) {
    EXPECT_TRUE(imgLoadPicture(writeFile("hostile.tif", c.bytes)).empty()) << c.what;
    EXPECT_EQ(shownTexts(), c.message) << c.what;
  }
}

// An LZW strip with Clear codes in the middle of a strip decodes on to
// its end; all twelve strips of the picture are decoded.
TEST_F(TiffReading, LzwDecodesEveryStripAcrossClearCodes) {
  Libtiff_Layout s;
  s.width = 400, s.height = 120, s.compression = COMPRESSION_LZW, s.rowsPerStrip = 10;
  const std::string name = tempName("lzw_long.tif");
  ASSERT_TRUE(writeLibtiff(name, s));
  // 400 x 10 x 3 bytes a strip of varied colours fill the 4096-code table
  // and make libtiff's encoder start it afresh inside each strip.
  expectPixels(imgLoadPicture(name), s);
  EXPECT_EQ(shownTexts(), "");
}

}  // namespace

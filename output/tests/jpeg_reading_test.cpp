// The JPEG reader: the scale denominators and the size kept of the file,
// the size-only mode, greyscale files refused, pictures too large for
// memory, and damaged files.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "gui/window_bitmaps.h"
#include "output/image_settings.h"
#include "output/picture_reading.h"
#include "output/tests/picture_fixtures.h"

namespace {

using namespace picturetest;

class JpegReading : public PictureTest {
 protected:
  Raster_Bitmap load(const std::string& leaf, const Bytes& bytes) {
    int status = -1;
    Raster_Bitmap b = imgLoadFile(writeFile(leaf, bytes), status);
    EXPECT_EQ(status, 0);
    return b;
  }
};

int channel(std::uint32_t colour, int shift) { return static_cast<int>(colour >> shift & 0xFF); }

TEST_F(JpegReading, TheScaleDenominatorReducesThePictureNotItsKeptSize) {
  const Bytes file = jpegFile(64, 48);
  const struct {
    int scale, width, height;
  } cases[] = {{1, 64, 48}, {2, 32, 24}, {4, 16, 12}, {8, 8, 6}, {16, 8, 6}, {0, 64, 48}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.scale);
    imgSetJpegScale(c.scale);
    const Raster_Bitmap b = load("scaled.jpg", file);
    ASSERT_FALSE(b.empty());
    EXPECT_EQ(b.width, c.width);
    EXPECT_EQ(b.height, c.height);
    EXPECT_EQ(b.bitCount, 24);
    int w = 0, h = 0;
    imgPictureSize(b, w, h);
    EXPECT_EQ(w, 64);
    EXPECT_EQ(h, 48);
    // The first scanline is the top row: green grows downwards, red to
    // the right.
    EXPECT_LT(channel(colourAt(b, 0, 0), 8), 40);
    EXPECT_GT(channel(colourAt(b, 0, b.height - 1), 8), 215);
    EXPECT_LT(channel(colourAt(b, 0, 0), 16), 40);
    EXPECT_GT(channel(colourAt(b, b.width - 1, 0), 16), 215);
    EXPECT_NEAR(channel(colourAt(b, b.width / 2, b.height / 2), 0), 128, 12);
  }
  EXPECT_EQ(shownTexts(), "");
}

TEST_F(JpegReading, AnOddWidthComesDownToAMultipleOfFour) {
  const Raster_Bitmap b = load("odd.jpg", jpegFile(39, 10));
  ASSERT_FALSE(b.empty());
  EXPECT_EQ(b.width, 36);
  // The columns kept are the file's first ones: red is x x 255 / 38.
  EXPECT_NEAR(channel(colourAt(b, 35, 5), 16), 35 * 255 / 38, 12);
  int w = 0, h = 0;
  imgPictureSize(b, w, h);
  EXPECT_EQ(w, 39);
}

// In the size-only mode a read gives no picture and keeps the size; the
// next read of another kind of file forgets it.
TEST_F(JpegReading, SizeOnlyKeepsTheSizeUntilTheNextRead) {
  imgSetJpegScale(-1);
  const Raster_Bitmap none = load("size.jpg", jpegFile(120, 30));
  EXPECT_TRUE(none.empty());
  EXPECT_EQ(Picture_Reader.jpegSizeKnown, 1);
  int w = 0, h = 0;
  imgPictureSize(none, w, h);
  EXPECT_EQ(w, 120);
  EXPECT_EQ(h, 30);
  Bmp_Layout s;
  const Raster_Bitmap bmp = load("after.bmp", bmpFile(s));
  ASSERT_FALSE(bmp.empty());
  imgPictureSize(bmp, w, h);
  EXPECT_EQ(w, 8);
  EXPECT_EQ(h, 4);
  EXPECT_EQ(shownTexts(), "");
}

TEST_F(JpegReading, GreyscaleFilesAreRefusedEvenForTheirSize) {
  for (int scale : {1, -1}) {
    imgSetJpegScale(scale);
    EXPECT_TRUE(load("grey.jpg", jpegFile(16, 16, 1)).empty());
    EXPECT_EQ(Picture_Reader.jpegSizeKnown, 0);
    const auto boxes = yv::test::shownBoxes();
    ASSERT_EQ(boxes.size(), 1u) << scale;
    EXPECT_EQ(boxes[0].text, "Yorvane Requires JPEG Files to be True Colour");
    EXPECT_EQ(boxes[0].caption, "JPEG Reading Error");
    yv::test::clearShownBoxes();
  }
}

// Set the frame's height and width (in the SOF0 marker) to the sizes.
Bytes withFrameSize(Bytes b, int width, int height) {
  for (std::size_t i = 0; i + 9 < b.size(); ++i)
    if (b[i] == 0xFF && b[i + 1] == 0xC0) {
      b[i + 5] = static_cast<std::uint8_t>(height >> 8),
            b[i + 6] = static_cast<std::uint8_t>(height);
      b[i + 7] = static_cast<std::uint8_t>(width >> 8), b[i + 8] = static_cast<std::uint8_t>(width);
      break;
    }
  return b;
}

TEST_F(JpegReading, APictureThatCannotBeMadeSaysTheFileMayBeTooBig) {
  for (auto [w, h] : {std::pair{60000, 60000}, std::pair{3, 20}}) {
    EXPECT_TRUE(load("big.jpg", withFrameSize(jpegFile(16, 16), w, h)).empty()) << w;
    const auto boxes = yv::test::shownBoxes();
    ASSERT_EQ(boxes.size(), 1u) << w;
    EXPECT_EQ(boxes[0].text, "Couldn't allocate DIB, JPG file may be too big.");
    EXPECT_EQ(boxes[0].caption, "Memory Allocation Error");
    yv::test::clearShownBoxes();
  }
}

// Damaged files give no picture, or what the decoder could make of them;
// never a crash, and no box (libjpeg says what it found on its own
// output).
TEST_F(JpegReading, DamagedFilesGiveNoPictureAndNoCrash) {
  const Bytes good = jpegFile(32, 32);
  auto cut = [&](std::size_t n) {
    return Bytes(good.begin(), good.begin() + static_cast<std::ptrdiff_t>(n));
  };
  Bytes noise = good;
  for (std::size_t i = 200; i < noise.size(); i += 3) noise[i] = static_cast<std::uint8_t>(i * 7);
  Bytes scribbled = good;
  for (std::size_t i = 2; i < 120 && i < scribbled.size(); ++i) scribbled[i] ^= 0x5A;
  const struct {
    const char* what;
    Bytes bytes;
    bool picture;  // what the decoder can make of it
  } cases[] = {
      {"empty", {}, false},
      {"start marker only", {0xFF, 0xD8}, false},
      {"cut in the header", cut(40), false},
      {"scribbled header", scribbled, false},
      {"no frame size", withFrameSize(good, 0, 0), false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(!load("damaged.jpg", c.bytes).empty(), c.picture) << c.what;
    EXPECT_EQ(shownTexts(), "") << c.what;
  }
  // Cut in the data or with noise in it, the decoder fills in what is
  // missing: a picture of the right size, or none.
  for (const Bytes& b : {cut(good.size() / 2), noise}) {
    const Raster_Bitmap p = load("damaged.jpg", b);
    if (!p.empty()) { EXPECT_EQ(p.width, 32); }
  }
}

}  // namespace

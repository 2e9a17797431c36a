// Window grabs: what the mode word and area kind take from the drawing
// area (slot, shrink factor, depth, rectangle, private words), a grab
// written and read back, and when a shown picture is fitted.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "graphics/raster_bitmaps.h"
#include "graphics/tests/device_fixture.h"
#include "output/image_writing.h"
#include "output/picture_reading.h"
#include "output/raster_images.h"

namespace devicetest {
namespace {

TEST(WindowGrab, TheModeWordAndAreaKindChooseWhatIsTaken) {
  struct Case {
    const char* what;
    int mode, area, x1, y1, x2, y2, depth;
    // slot, switch, factor, left, top, width, height, bits per sample, samples, words
    std::vector<int> want;
  } cases[] = {
      {"whole area", 0, 3, 0, 0, 0, 0, 24, {-1, 0, 1, 1, 1, 996, 596, 8, 3, 0}},
      {"container slot 5", 0, -7, 5, 0, 0, 0, 24, {5, 0, 1, 1, 1, 996, 596, 8, 3, 0}},
      {"shrunk by 4 into 24 bits", -1, 3, 0, 0, 0, 0, 8, {-1, -1, 4, 1, 1, 248, 148, 8, 3, 1}},
      {"plain at -999", -999, 3, 0, 0, 0, 0, 24, {-1, 0, 1, 1, 1, 996, 596, 8, 3, 0}},
      {"words at the display's depth", 5, 3, 0, 0, 0, 0, 8, {-1, 1, 1, 1, 1, 996, 596, 8, 1, 5}},
      {"at most 64 words", 100, 3, 0, 0, 0, 0, 24, {-1, 1, 1, 1, 1, 996, 596, 8, 3, 64}},
      {"a rectangle from the bottom",
       0,
       1,
       10,
       20,
       110,
       70,
       24,
       {-1, 0, 1, 10, 529, 100, 50, 8, 3, 0}},
      {"a rectangle to fours", 0, 1, 0, 0, 103, 50, 24, {-1, 0, 1, 0, 549, 100, 48, 8, 3, 0}},
      {"a reversed rectangle", 0, 1, 100, 100, 10, 10, 24, {-1, 0, 1, 100, 589, 0, 0, 8, 3, 0}},
      {"words beyond any picture",
       0,
       1,
       -2147483647,
       0,
       2147483647,
       10,
       24,
       {-1, 0, 1, -65535, 589, 65532, 9, 8, 3, 0}},
  };
  for (const Case& c : cases) {
    const Window_Grab g =
        imgWindowGrab(c.mode, c.area, c.x1, c.y1, c.x2, c.y2, 1000, 600, c.depth, 4);
    const std::vector<int> got = {g.slot,  g.privateSwitch, g.factor,        g.left,    g.top,
                                  g.width, g.height,        g.bitsPerSample, g.samples, g.words};
    EXPECT_EQ(got, c.want) << c.what;
  }
}

TEST(WindowGrab, APictureFarLargerThanTheAreaIsFittedAndOneNearItCentred) {
  const struct {
    int w, h;
    bool fitted;
  } cases[] = {
      {1000, 800, true}, {950, 760, false}, {999, 700, false}, {1000, 700, true}, {900, 800, true}};
  for (const auto& c : cases)
    EXPECT_EQ(imgNeedsFitting(c.w, c.h, 900, 700), c.fitted) << c.w << "x" << c.h;
}

class WindowGrabFile : public DeviceTest {};

// A 1000 x 600 drawing area grabbed with mode -1 (StretchFactor 4) is a
// 24-bit picture of 248 x 148 that reads back with the window's colours.
TEST_F(WindowGrabFile, AShrunkGrabIsWrittenAndReadsBack) {
  start(1000, 600, 1280);
  for (int y = 0; y < 600; ++y)
    for (int x = 0; x < 1000; ++x) window().setPixel(x, y, y < 300 ? 0xC00000 : 0x00C000);
  const std::string name = ::testing::TempDir() + "window_grab_shrunk.tif";
  std::remove(name.c_str());
  int status = -1;
  imgSaveWindowImage(-1, 0, name.c_str(), status, 3);
  ASSERT_EQ(status, 0);
  EXPECT_EQ(Image_Writer.privateSwitch, 0) << "the switch is cleared after the write";
  const Raster_Bitmap picture = imgLoadPicture(name);
  ASSERT_EQ(picture.width, 248);
  EXPECT_EQ(picture.height, 148);
  EXPECT_EQ(picture.bitCount, 24);
  const std::size_t rowBytes = static_cast<std::size_t>(imgRowBytes(24, picture.width));
  const auto pixel = [&](int row) {
    const std::uint8_t* p = picture.bits.data() + static_cast<std::size_t>(row) * rowBytes;
    return (std::uint32_t{p[2]} << 16) | (std::uint32_t{p[1]} << 8) | p[0];
  };
  EXPECT_EQ(pixel(picture.height - 1), 0xC00000u) << "the top row";
  EXPECT_EQ(pixel(0), 0x00C000u) << "the bottom row";
}

// The words of a grab go to the writer's private word block, at most 64 of
// them; the switch is on only for the write.
TEST_F(WindowGrabFile, TheGrabsWordsGoToThePrivateWordBlock) {
  std::vector<std::int32_t> words(70);
  for (int i = 0; i < 70; ++i) words[static_cast<std::size_t>(i)] = 100 + i;
  const std::string name = ::testing::TempDir() + "window_grab_words.tif";
  const struct { int mode, count; } cases[] = {{3, 3}, {70, 64}, {0, 0}};
  for (const auto& c : cases) {
    Image_Writer = Image_Writer_State{};
    ASSERT_EQ(imgSaveWindowImage(c.mode, words.data(), name.c_str(), 3, 0, 0, 0, 0), 0) << c.mode;
    EXPECT_EQ(Image_Writer.wordCount, c.count) << c.mode;
    EXPECT_EQ(Image_Writer.privateSwitch, 0) << c.mode;
    for (int i = 0; i < c.count; ++i) EXPECT_EQ(Image_Writer.words[i], 100 + i) << c.mode;
  }
  Image_Writer = Image_Writer_State{};
}

TEST_F(WindowGrabFile, NoNameOrNoAreaWritesNothing) {
  const std::string name = ::testing::TempDir() + "window_grab_empty.tif";
  std::remove(name.c_str());
  int status = -1;
  imgSaveWindowImage(0, 0, "", status, 3);
  EXPECT_EQ(status, 1);
  EXPECT_EQ(imgSaveWindowImage(0, nullptr, name.c_str(), 1, 50, 50, 50, 80), 1);
  EXPECT_FALSE(std::ifstream(name).good());
}

}  // namespace
}  // namespace devicetest

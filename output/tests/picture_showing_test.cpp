// Picture files shown on the drawing window: a picture about the client
// area's size at its own size and centred, pixel for pixel; a much larger
// one fitted, keeping its shape (against a reference picture).
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

#include "graphics/tests/device_fixture.h"
#include "gui/tiff_pictures.h"
#include "output/raster_images.h"

namespace devicetest {
namespace {

// Pixel (x, y) of the test pictures: colour bands across, a shade down.
std::uint32_t pictureColour(int x, int y, int width) {
  const std::uint32_t bands[] = {0xFF0000, 0x00C000, 0x0000FF, 0xFFFF00};
  return (bands[x * 4 / width] & 0xF0F0F0) | static_cast<std::uint32_t>(y % 16);
}

std::string writePicture(const std::string& leaf, int width, int height) {
  std::vector<std::uint32_t> pixels;
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) pixels.push_back(pictureColour(x, y, width));
  const std::string name = ::testing::TempDir() + "picture_showing_" + leaf;
  const auto bytes = yv::tiff::rgbFileBytes(pixels, width, height);
  std::ofstream(name, std::ios::binary | std::ios::trunc)
      .write(reinterpret_cast<const char*>(bytes.data()),
             static_cast<std::streamsize>(bytes.size()));
  return name;
}

int show(const std::string& name) {
  int picture = 1, status = -1;
  imgShowImageFile(picture, 0, 0, name.c_str(), status);
  return status;
}

class PictureShowingWindow : public DeviceTest {};

TEST_F(PictureShowingWindow, APictureNearTheAreaSizeIsShownCentredPixelForPixel) {
  clear_viewport(1);
  const int kW = 240, kH = 60;  // wider than the 200-pixel area, by less than 100
  ASSERT_EQ(show(writePicture("centred.tif", kW, kH)), 0);
  // Its middle 200 columns from 2 pixels in (the last two fall past the
  // edge), starting 20 in; its rows from (120 - 60) / 2.
  for (const auto& [x, y] :
       {std::pair{0, 0}, std::pair{197, 0}, std::pair{57, 59}, std::pair{130, 31}})
    EXPECT_EQ(at(x + 2, y + 30), pictureColour(x + 20, y, kW)) << x << "," << y;
  EXPECT_NE(at(100, 29), pictureColour(100, 0, kW)) << "nothing above the picture";
}

TEST_F(PictureShowingWindow, AMuchLargerPictureIsFittedKeepingItsShape) {
  clear_viewport(1);
  ASSERT_EQ(show(writePicture("fitted.tif", 500, 200)), 0);
  // 500 x 200 into 200 x 120: 200 x 80, 20 pixels from the top.
  EXPECT_EQ(at(10, 60) & 0xF0F0F0, 0xF00000u);
  EXPECT_EQ(at(190, 60) & 0xF0F0F0, 0xF0F000u);
  EXPECT_EQ(windowDifference(std::string(YV_TEST_DATA) + "/picture_fitted.png"), "");
}

TEST_F(PictureShowingWindow, AFileThatIsNoPictureIsReportedAndNothingDrawn) {
  clear_viewport(1);
  const unsigned before = at(100, 60);
  const std::string name = ::testing::TempDir() + "picture_showing_text.tif";
  std::ofstream(name) << "no picture";
  EXPECT_EQ(show(name), 2);
  EXPECT_EQ(show(::testing::TempDir() + "picture_showing_missing.tif"), 2);
  EXPECT_EQ(at(100, 60), before);
}

}  // namespace
}  // namespace devicetest

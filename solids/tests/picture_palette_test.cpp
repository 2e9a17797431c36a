// The picture palette handed to the display device: kept as given, and a
// count out of range refused with the palette held left as it was.
#include <gtest/gtest.h>

#include <vector>

#include "graphics/picture_palette_device.h"
#include "solids/picture_palette.h"

namespace {

TEST(PicturePalette, TheDeviceKeepsTheColoursGiven) {
  const int colours[3] = {0xff0000, 0x00ff00, 0x0000ff};
  int result = 9;
  Set_Picture_Palette(3, colours, result);
  EXPECT_EQ(result, 0);
  EXPECT_EQ(Device_Picture_Palette.colours, (std::vector<int>{0xff0000, 0x00ff00, 0x0000ff}));
  Set_Picture_Palette(0, nullptr, result);
  EXPECT_EQ(result, 0);
  EXPECT_TRUE(Device_Picture_Palette.colours.empty());
}

TEST(PicturePalette, ACountOutOfRangeIsRefused) {
  const int colours[1] = {0x123456};
  int result = 9;
  Set_Picture_Palette(1, colours, result);
  std::vector<int> many(300, 7);
  for (int count : {-1, 257}) {
    Set_Picture_Palette(count, many.data(), result);
    EXPECT_EQ(result, 1) << count;
    EXPECT_EQ(Device_Picture_Palette.colours, std::vector<int>{0x123456}) << count;
  }
  Set_Picture_Palette(2, nullptr, result);
  EXPECT_EQ(result, 1) << "no colours for a count";
}

}  // namespace

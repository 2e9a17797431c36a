/*
 * Checks what the device reports about window and font sizes, its stretch factor, the reading of
 * environment values and the menu preset. Results often come back through reference arguments,
 * several of which start with a value the call must replace. The stretch multiplier outlives a
 * test, so the test that changes it sets it to 1 at its end.
 */
#include <cstdlib>
#include <string>

#include "device_fixture.h"
#include "graphics/device_services.h"
#include "gui/menu_presets.h"

namespace devicetest {
namespace {

using DeviceServicesTest = DeviceTest;

TEST_F(DeviceServicesTest, MetricsOfTheWindowAndTheScreenFont) {
  int w, h, dw, dh, cw, ch;
  get_window_metrics(w, h, dw, dh, cw, ch);
  EXPECT_EQ(w, kWidth);
  EXPECT_EQ(h, kHeight);
  EXPECT_EQ(dw, kWidth);
  EXPECT_EQ(dh, kHeight);
  EXPECT_EQ(cw, Screen_Setup.largeCellWidth);
  EXPECT_EQ(ch, Screen_Setup.largeCellHeight);
  int width, height, half, quarter, zero = 9;
  get_char_metrics(width, height, half, quarter, zero);
  EXPECT_EQ(half, width / 2);
  // Rounded to the nearest whole, halves up: a height of 17 gives 4 and 18 gives 5.
  EXPECT_EQ(quarter, (height + 2) / 4);
  EXPECT_EQ(zero, 0);
  int top = 9, area = 0, resize = 0;
  get_drawing_area(area, top, zero, resize);
  EXPECT_EQ(area, kWidth);
  EXPECT_EQ(top, 0);
  EXPECT_EQ(resize, kHeight);
  int kind = 0;
  get_device_kind(kind);
  EXPECT_EQ(kind, 1);
  int a = 0, b = 0;
  get_font_extents(a, b);
  EXPECT_EQ(a, Screen_Setup.smallCellWidth);
  EXPECT_EQ(b, Screen_Setup.smallCapHeight);
  // 120 pixels high with the text lines of a wide screen's large font.
  EXPECT_EQ(Device_State.textLines, kHeight / yv::textLineHeight(1280, ch) - 1);
}

TEST_F(DeviceServicesTest, StretchFactorOfTheSetting) {
  // Multiplier, argument, expected factor. The product counts up to 16: 3 x 4 gives 12, but 17 and
  // 5 x 4 = 20 fall to 8, and 0 or 1 becomes 2.
  const int cases[][3] = {{1, 4, 4},  {1, 16, 16}, {1, 17, 8}, {1, 1, 2},
                          {3, 4, 12}, {5, 4, 8},   {1, 0, 2}};
  for (const auto& c : cases) {
    set_stretch_multiplier(c[0]);
    EXPECT_EQ(yv::stretchFactor(c[1]), c[2]) << c[0] << " x " << c[1];
  }
  set_stretch_multiplier(1);
}

TEST(DeviceEnvironment, ValueOrEmpty) {
  ::setenv("YV_DEVICE_TEST_VALUE", "abc", 1);
  std::string value = "old";
  copy_env_value("YV_DEVICE_TEST_VALUE", value);
  EXPECT_EQ(value, "abc");
  ::unsetenv("YV_DEVICE_TEST_VALUE");
  // The string still holds "abc" here, so an unset name has to empty it, not leave it alone.
  copy_env_value("YV_DEVICE_TEST_VALUE", value);
  EXPECT_EQ(value, "");
}

}  // namespace
}  // namespace devicetest

namespace devicetest {
namespace {

TEST(DeviceMenuPreset, LastsForTheNextCommand) {
  set_menu_option(3, 1);
  int option = 0, variant = 0;
  yvTakeMenuOption(option, variant);
  EXPECT_EQ(option, 3);
  EXPECT_EQ(variant, 1);
  // The first take used the preset up; without one the answer is -1 and 4.
  yvTakeMenuOption(option, variant);
  EXPECT_EQ(option, -1);
  EXPECT_EQ(variant, 4);
}

}  // namespace
}  // namespace devicetest

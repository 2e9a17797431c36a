/*
 * Checks which fonts, text measures and mouse codes are chosen, and what the display setup does
 * with them. The first tests pass plain numbers to the choosing functions or read the codes back
 * from Screen_Setup. Those on the device fixture work on a started display and judge it by its
 * pixels and by the shared Screen_Setup and Device_State records. Some of them start the display
 * again part way through, so what they expect afterwards belongs to the new screen width or to a
 * fresh start.
 */
#include <string>

#include "device_fixture.h"
#include "graphics/device_output.h"

namespace devicetest {
namespace {

TEST(ScreenFonts, LargeFontByScreenWidth) {
  struct Case {
    int width, height, cellWidth, weight;
    bool fixed;
    const char* face;
  };
  // The widths sit on both sides of each border: 801 takes the largest font and 800 the middle
  // one, 761 still the middle one and 760 the smallest.
  const Case cases[] = {{1280, 16, 10, 600, false, "Courier"}, {801, 16, 10, 600, false, "Courier"},
                        {800, 15, 8, 400, true, "System"},     {761, 15, 8, 400, true, "System"},
                        {760, 13, 6, 400, false, "Helv"},      {640, 13, 6, 400, false, "Helv"}};
  for (const Case& c : cases) {
    const yv::ScreenFontRequest r = yv::largeFontFor(c.width);
    EXPECT_EQ(r.height, c.height) << c.width;
    EXPECT_EQ(r.width, c.cellWidth) << c.width;
    EXPECT_EQ(r.weight, c.weight) << c.width;
    EXPECT_EQ(r.fixedPitch, c.fixed) << c.width;
    EXPECT_EQ(r.face, c.face) << c.width;
  }
}

TEST(ScreenFonts, SmallFontDropsTheFaceBeforeTheHeight) {
  // Cap heights: 10 at height 12 with the face, 10 without it, 9 at 11.
  const auto tried =
      yv::smallFontAttempts([](const yv::ScreenFontRequest& r) { return r.height >= 12 ? 10 : 9; });
  // The function passed in plays the part of measuring a font, and its answer ends the search. A
  // cap height of 10 is too tall, with the face and then without it; at height 11 it answers 9,
  // which is accepted, so there are three attempts.
  ASSERT_EQ(tried.size(), 3u);
  EXPECT_EQ(tried[0].face, "MS Sans Serif");
  EXPECT_EQ(tried[0].weight, 500);
  EXPECT_EQ(tried[1].face, "");
  EXPECT_EQ(tried[1].height, 12);
  EXPECT_EQ(tried[1].weight, 0);
  EXPECT_EQ(tried[2].height, 11);
  // A font that never gets small enough stops at height 6.
  const auto all = yv::smallFontAttempts([](const yv::ScreenFontRequest&) { return 20; });
  // The measure is 20 at any height, so only the lower bound on the height ends the list.
  EXPECT_EQ(all.back().height, 6);
  EXPECT_EQ(all.back().width, 6);
}

TEST(ScreenFonts, MessageColumnsAndTextLineHeights) {
  EXPECT_EQ(yv::messageColumns(700), 98);
  // In proportion to the first case, 4000 pixels would give 560 columns; the answer stays at 512.
  EXPECT_EQ(yv::messageColumns(4000), 512);
  // Up to 640 pixels the line is the cell height plus 3, as 12 gives 15 and 16 gives 19. On the
  // wider screens 16 and 17 get 5 more, while a cell of 12 still gets 21.
  const int heights[][3] = {
      {640, 12, 15}, {641, 12, 21}, {800, 16, 21}, {1024, 17, 22}, {640, 16, 19}};
  for (const auto& h : heights)
    EXPECT_EQ(yv::textLineHeight(h[0], h[1]), h[2]) << h[0] << " " << h[1];
}

TEST(MouseSettings, ButtonCodesFromDigits) {
  // The digits stand for the buttons from left to right: 421 gives 4 to the left, 2 to the middle
  // and 1 to the right.
  set_mouse_button_codes(421);
  EXPECT_EQ(Screen_Setup.leftCode, 4);
  EXPECT_EQ(Screen_Setup.middleCode, 2);
  EXPECT_EQ(Screen_Setup.rightCode, 1);
  set_mouse_button_codes(124);
  EXPECT_EQ(Screen_Setup.leftCode, 1);
  EXPECT_EQ(Screen_Setup.rightCode, 4);
  int count = 2;
  set_mouse_button_count(count);
  EXPECT_EQ(count, 2);
  EXPECT_EQ(Screen_Setup.twoButtons, 1);
  // The count is corrected in the caller's variable: 5 comes back as 3.
  count = 5;
  set_mouse_button_count(count);
  EXPECT_EQ(count, 3);
  EXPECT_EQ(Screen_Setup.twoButtons, 0);
}

using ScreenSetupTest = DeviceTest;

TEST_F(ScreenSetupTest, FontsAndCellsOnAWideAndANarrowScreen) {
  EXPECT_NE(Screen_Setup.largeFont, 0u);
  EXPECT_NE(Screen_Setup.smallFont, Screen_Setup.largeFont);
  EXPECT_LE(Screen_Setup.smallCapHeight, 9);
  EXPECT_EQ(Screen_Setup.textCellWidth, Screen_Setup.largeCellWidth);
  EXPECT_GT(Device_State.charHeight, 0);
  select_panel_font(0);
  EXPECT_EQ(Screen_Setup.textCellHeight, Screen_Setup.smallCapHeight + 2);
  // At a screen width of 760 one font serves as both large and small, and the small cap height
  // then takes the whole cell height of the large font.
  start(kWidth, kHeight, 760);
  EXPECT_EQ(Screen_Setup.smallFont, Screen_Setup.largeFont);
  EXPECT_EQ(Screen_Setup.smallCapHeight, Screen_Setup.largeCellHeight);
}

TEST_F(ScreenSetupTest, TextIsDrawnInTheForegroundAndLimitedToTheColumns) {
  draw_text_at(2, 20, "WWWWWWWWWW", 10);
  int lit = 0;
  for (int y = 0; y < kHeight; ++y)
    for (int x = 0; x < kWidth; ++x) lit += at(x, y) != kBlack ? 1 : 0;
  EXPECT_GT(lit, 20);
  // With no columns allowed the text is cut to nothing, so the window must stay entirely black.
  Screen_Setup.columns = 0;
  clear_viewport(1);
  draw_text_at(2, 20, "WWWW", 4);
  for (int y = 0; y < kHeight; ++y)
    for (int x = 0; x < kWidth; ++x) ASSERT_EQ(at(x, y), kBlack);
}

TEST_F(ScreenSetupTest, CanvasBrushAndDrawingColours) {
  // Green is the middle byte, so its value is the same whichever end red is stored at, and the
  // pixel and the reported colour can both be compared with it.
  set_pen_rgb(-99, 0x00FF00);
  set_canvas_brush(1, 0);
  clear_viewport(1);
  EXPECT_EQ(at(10, 10), 0x00FF00u);
  std::uint32_t c = 0;
  get_background_colour(c);
  EXPECT_EQ(c, pl::rgb(0, 255, 0));
  set_canvas_brush(-1, 0);
  clear_viewport(1);
  EXPECT_EQ(at(10, 10), kBlack);
  EXPECT_EQ(Screen_Setup.canvasOn, 0);
}

TEST_F(ScreenSetupTest, CloseBeforeStartOnlyReleasesTheOthers) {
  closeg();
  resetRecords();
  // The records have been reset, so this close finds a display that was never started; the start
  // that follows must still work in full.
  closeg();  // nothing to take down
  EXPECT_EQ(Device_State.initialised, 0);
  start(kWidth, kHeight, 1280);
  int x = 0, y = 0;
  get_pixel_aspect(x, y);
  EXPECT_GT(x, 0);
  EXPECT_GT(y, 0);
  EXPECT_NE(Screen_Setup.queryCursor, 0u);
  EXPECT_EQ(get_current_viewport(), 1);
}

}  // namespace
}  // namespace devicetest

/*
 * Checks the device's colour list: its size for a given display, the place of each kind of colour
 * in it, and how colour numbers, draw modes and pen widths reach the pen. With N usable colours,
 * the background is entry 0, the foreground entry 1, a special colour entry 3, and pen p entry p +
 * 3 up to pen N - 4; frame and primary colours follow from N to N + 7. The calls work on global
 * records such as Colour_List and Device_Pen, which the tests then read. Tests that set up a
 * display of their own first close the device and reset those records.
 */
#include "device_fixture.h"

namespace devicetest {
namespace {

struct SizeCase {
  int bits, planes, numColours, listSize, usable;
};

TEST(ColourListSizes, FollowTheDisplaysColours) {
  // Usable is the list size less 13 (246 - 13 = 233, 4000 - 13 = 3987), except on displays with
  // very few colours, where it is the display's own count: 10 colours stay 10, while 16 already
  // give 233.
  const SizeCase cases[] = {
      {8, 1, 20, 246, 233},     // a 256-colour display reports its 20 static colours
      {32, 1, -1, 4000, 3987},  // true colour
      {16, 1, -1, 4000, 3987}, {4, 1, 16, 246, 233},
      {8, 1, 8, 246, 8},  // few colours are taken as they are
      {1, 4, 10, 246, 10},
  };
  for (const SizeCase& c : cases) {
    int size = 0, usable = 0;
    yv::colourListSizes(c.bits, c.planes, c.numColours, size, usable);
    EXPECT_EQ(size, c.listSize) << c.bits << " bits";
    EXPECT_EQ(usable, c.usable) << c.bits << " bits";
  }
}

TEST(ColourNumbers, PositiveNumbersFoldIntoThePens) {
  const int N = 3987;
  // There are N - 4 = 3983 pens, so a larger number wraps round to pen 1, not to 0: 3984 gives 1
  // and 2 * 3983 + 5 gives 5. Zero and negative numbers pass through, as they have meanings of
  // their own.
  const int cases[][2] = {{1, 1}, {N - 4, N - 4}, {N - 3, 1}, {N - 2, 2}, {2 * (N - 4) + 5, 5},
                          {0, 0}, {-7, -7}};
  for (const auto& c : cases) EXPECT_EQ(yv::foldColourNumber(c[0], N), c[1]) << c[0];
}

using ColourListTest = DeviceTest;

TEST_F(ColourListTest, EntriesSitAtTheirPlaces) {
  const int N = Colour_List.usable;
  ASSERT_EQ(N, 3987);
  // Eight entries lie beyond the usable ones. The check is an assertion that stops the test,
  // because the loop below reads up to entry N + 7.
  ASSERT_GE(static_cast<int>(drawingPalette.entries.size()), N + 8);
  const unsigned expected[][2] = {
      {0, pl::rgb(0, 0, 0)},        // drawing area, settings not read
      {1, pl::rgb(255, 255, 255)},  // foreground
      {2, pl::rgb(255, 255, 255)},
      {4, pl::rgb(0, 0, 0)},                               // pens are black until defined
      {static_cast<unsigned>(N), pl::rgb(128, 128, 128)},  // frame background 505050
      {static_cast<unsigned>(N + 1), pl::rgb(255, 255, 255)},
      {static_cast<unsigned>(N + 2), pl::rgb(64, 64, 64)},     // half the frame background
      {static_cast<unsigned>(N + 3), pl::rgb(128, 0, 0)},      // highlight 500000
      {static_cast<unsigned>(N + 4), pl::rgb(255, 255, 255)},  // text 999999
      {static_cast<unsigned>(N + 5), pl::rgb(255, 0, 0)},
      {static_cast<unsigned>(N + 6), pl::rgb(0, 255, 0)},
      {static_cast<unsigned>(N + 7), pl::rgb(0, 0, 255)},
  };
  for (const auto& e : expected)
    EXPECT_EQ(yv::device::entryColour(static_cast<int>(e[0])), e[1]) << e[0];
  EXPECT_EQ(Colour_List.frameColours[0], pl::rgb(128, 128, 128));
  EXPECT_EQ(drawingPalette.usable, N);
}

TEST_F(ColourListTest, SettingsGiveTheDrawingAndFrameColours) {
  // Cleared so that recreate_brushes takes the colours set here; the test above shows the defaults
  // that hold while the settings are unread.
  System_Colours.readFlag = 0;
  System_Colours.drawingArea = 999999;
  System_Colours.foreground = 0;  // raised to 1 in the foreground only
  System_Colours.background = 757575;
  System_Colours.text = 0;
  System_Colours.highlight = 990000;
  recreate_brushes();
  EXPECT_EQ(Colour_List.lightBackground, 1);
  EXPECT_EQ(yv::device::entryColour(0), pl::rgb(255, 255, 255));
  EXPECT_EQ(yv::device::entryColour(1), pl::rgb(0, 0, 2));  // 000001
  EXPECT_EQ(yv::device::entryColour(2), pl::rgb(0, 0, 0));
  EXPECT_EQ(Screen_Setup.foregroundReplaced, 1);
  EXPECT_EQ(Colour_List.backgroundDarker, 0);
  const int N = Colour_List.usable;
  // Each pair is scaled and cut to a whole number: 75 * 255 / 99 = 193.18 gives 193. The entry at
  // N + 2 is half of that, 96.5, cut to 96.
  EXPECT_EQ(yv::device::entryColour(N), pl::rgb(193, 193, 193));
  EXPECT_EQ(yv::device::entryColour(N + 2), pl::rgb(96, 96, 96));
  EXPECT_EQ(yv::device::entryColour(N + 3), pl::rgb(255, 0, 0));
}

// A colour code is three decimal pairs, red, green and blue, each from 0 to 99 and scaled by 255 /
// 99 with the fraction dropped. 10203 reads as 01 02 03: 2.58, 5.15 and 7.73 become 2, 5 and 7.
TEST_F(ColourListTest, DecimalPairsScaleToBytes) {
  struct Case {
    int code;
    unsigned colour;
  };
  const Case cases[] = {{999999, pl::rgb(255, 255, 255)},
                        {500000, pl::rgb(128, 0, 0)},
                        {10203, pl::rgb(2, 5, 7)},
                        {99, pl::rgb(0, 0, 255)},
                        {0, pl::rgb(0, 0, 0)},
                        {505050, pl::rgb(128, 128, 128)}};
  for (const Case& c : cases) {
    set_pen_rgb(7, c.code);
    EXPECT_EQ(yv::device::entryColour(7 + 3), c.colour) << c.code;
  }
}

TEST_F(ColourListTest, SpecialPlacesOfDefinedColours) {
  const int N = Colour_List.usable;
  // For -99 the code is read as bytes with red highest, not as decimal pairs, and the colour is
  // kept in the gradient record as well as in entry 3.
  set_pen_rgb(-99, 0xFF0000);
  EXPECT_EQ(yv::device::entryColour(3), pl::rgb(255, 0, 0));
  EXPECT_EQ(Colour_List.gradient.red, 255);
  EXPECT_EQ(Colour_List.gradient.blue, 0);
  set_pen_rgb(-22, 990099);
  EXPECT_EQ(yv::device::entryColour(N + 4), pl::rgb(255, 0, 255));
  set_pen_rgb(-23, 9900);
  EXPECT_EQ(yv::device::entryColour(N + 3), pl::rgb(0, 255, 0));
  set_pen_rgb(-2, 1);  // a copy of the foreground
  EXPECT_EQ(yv::device::entryColour(3), yv::device::entryColour(1));
  set_pen_rgb(-2, 0);  // a copy of the background
  EXPECT_EQ(yv::device::entryColour(3), yv::device::entryColour(0));
  // Pen N - 3 would land on entry N, the frame background. Defining a pen does not fold its number
  // as choosing one does, so the call must leave the list unchanged.
  set_pen_rgb(N - 3, 999999);  // beyond the pens: nothing
  EXPECT_EQ(yv::device::entryColour(N), pl::rgb(128, 128, 128));
  // The last pen, N - 4, fills entry N - 1, just below the frame colours. The components are bytes
  // here and are stored unscaled.
  set_pen_rgb_bytes(N - 4, 1, 2, 3);
  EXPECT_EQ(yv::device::entryColour(N - 1), pl::rgb(1, 2, 3));
  set_pen_rgb_bytes(N - 3, 9, 9, 9);
  EXPECT_EQ(yv::device::entryColour(N), pl::rgb(128, 128, 128));
}

TEST_F(ColourListTest, ColourNumbersChooseTheirEntries) {
  const int N = Colour_List.usable;
  set_pen_rgb(5, 990000);
  struct Case {
    int number, index;
  };
  // The order of the rows matters: -1 stands for the last ordinary colour, and N - 3, folded to
  // pen 1, comes before it, hence entry 4.
  const Case cases[] = {{-8, N + 7}, {-7, N + 6}, {-6, N + 5}, {-2, 3}, {0, 1},
                        {5, 8},      {N - 3, 4},  {-3, 4},     {-1, 4}};
  for (const Case& c : cases) {
    set_device_pen_colour(c.number);
    EXPECT_EQ(Viewport_Table.entry[1].colourIndex, c.index) << c.number;
  }
  set_device_pen_colour(5);
  set_device_pen_colour(-1);  // the last ordinary colour again
  EXPECT_EQ(Viewport_Table.entry[1].colourIndex, 8);
  EXPECT_EQ(Device_Pen.cacheColour, pl::rgb(255, 0, 0));
}

// Buffered points share one pen, so a change of colour has to send them out first. The move and
// the draw leave two points; choosing colour 3 again keeps them, while colour 4 empties the
// buffer.
TEST_F(ColourListTest, ChoosingTheSameColourFlushesOnce) {
  set_device_pen_colour(3);
  move_dev(0, 0);
  draw_dev(10, 0);
  set_device_pen_colour(3);
  EXPECT_EQ(Device_State.lineCount, 2);
  set_device_pen_colour(4);
  EXPECT_EQ(Device_State.lineCount, 0);
}

// With viewport 4 selected, the number is remembered but neither the pen's colour nor the
// viewport's entry follows it; the pen still shows the foreground.
TEST_F(ColourListTest, TextViewportOnlyRecordsTheNumber) {
  set_viewport(4, 0, 0, 50, 20);
  select_output_viewport(4);
  const int before = Viewport_Table.entry[4].colourIndex;
  set_device_pen_colour(6);
  EXPECT_EQ(Device_Pen.colourNumber, 6);
  EXPECT_EQ(Device_Pen.penColour, yv::device::entryColour(1));
  EXPECT_EQ(Viewport_Table.entry[4].colourIndex, before);
}

// A white pen 8 would not show on paper. With colour printing on, it becomes black under the
// number -99, and the SVG colour parts follow.
TEST_F(ColourListTest, WhitePenEightPrintsBlack) {
  set_pen_rgb(8, 999999);
  Print_View_Common.printerOutput = 1;
  Print_Device_Options.colourPrinting = 1;
  set_device_pen_colour(8);
  EXPECT_EQ(Device_Pen.colourNumber, -99);
  EXPECT_EQ(Device_Pen.penColour, pl::rgb(0, 0, 0));
  EXPECT_EQ(Device_Pen.svgRed + Device_Pen.svgGreen + Device_Pen.svgBlue, 0);
  set_pen_rgb(9, 999999);
  set_device_pen_colour(9);  // only pen 8 is turned black
  EXPECT_EQ(Device_Pen.svgRed, 255);
  Print_View_Common.printerOutput = 0;
}

// Mode 1 draws in the background colour and so erases, mode 2 draws the foreground with
// exclusive-or, and mode 0 must bring back the chosen pen colour, here the green of 9900.
TEST_F(ColourListTest, ModesChooseColourAndRasterOperation) {
  set_pen_rgb(2, 9900);
  set_device_pen_colour(2);
  set_device_draw_mode(1);
  EXPECT_EQ(Device_Pen.cacheColour, yv::device::entryColour(0));
  EXPECT_EQ(Device_Pen.rop, static_cast<int>(pl::Rop2::CopyPen));
  set_device_draw_mode(2);
  EXPECT_EQ(Device_Pen.cacheColour, yv::device::entryColour(1));
  EXPECT_EQ(Device_Pen.rop, static_cast<int>(pl::Rop2::XorPen));
  EXPECT_EQ(Device_Pen.xorEcho, 1);
  set_device_draw_mode(0);
  EXPECT_EQ(Device_Pen.cacheColour, pl::rgb(0, 255, 0));
  EXPECT_EQ(Device_Pen.xorEcho, 0);
}

// On screen, width 0 becomes 1 and other widths stay as given. On the printer, 0 comes out as the
// minimum of 4, while 3 is scaled to 7.4 and cut to 7, which already exceeds the minimum.
TEST_F(ColourListTest, PenWidthsOnScreenAndPrinter) {
  set_device_pen_width(0);
  EXPECT_EQ(Viewport_Table.entry[1].penWidth, 1);
  set_device_pen_width(3);
  EXPECT_EQ(Viewport_Table.entry[1].penWidth, 3);
  EXPECT_EQ(Device_Pen.cacheWidth, 3);
  Print_View_Common.printerOutput = 1;
  Print_Device_Options.penWidthFactor = 2.3;
  Print_Device_Options.minimumPenWidth = 4;
  set_device_pen_width(0);
  EXPECT_EQ(Viewport_Table.entry[1].penWidth, 4);
  set_device_pen_width(3);  // 3 * 2.3 + 0.5 = 7.4
  EXPECT_EQ(Viewport_Table.entry[1].penWidth, 7);
  Print_View_Common.printerOutput = 0;
}

using ColourListDeathTest = DeviceTest;

TEST_F(ColourListDeathTest, TooFewColoursRetryAndCancelEndsTheProgram) {
  // The block runs in a child process, so closing the device and ending the program do not touch
  // the other tests. Each failed try shows two boxes, a message and then the choice, so the four
  // answers cover two tries: Retry finds the same 3 colours, and Cancel exits with code 1.
  EXPECT_EXIT(
      {
        closeg();
        resetRecords();
        yv::overrideDisplayColours(8, 1, 3);
        yv::test::queueBoxAnswer(yv::answer::Ok);
        yv::test::queueBoxAnswer(yv::answer::Retry);
        yv::test::queueBoxAnswer(yv::answer::Ok);
        yv::test::queueBoxAnswer(yv::answer::Cancel);
        inityv(1);
      },
      ::testing::ExitedWithCode(1), "");
}

TEST_F(ColourListDeathTest, TooFewColourPlanesCancelEndsTheProgram) {
  // A single try: one bit in one plane is too little, and Cancel at the second box exits with code
  // 1.
  EXPECT_EXIT(
      {
        closeg();
        resetRecords();
        yv::overrideDisplayColours(1, 1, 2);
        yv::test::queueBoxAnswer(yv::answer::Ok);
        yv::test::queueBoxAnswer(yv::answer::Cancel);
        inityv(1);
      },
      ::testing::ExitedWithCode(1), "");
}

TEST_F(ColourListTest, RetryAfterTooFewColoursCountsThemAgain) {
  // The display gains colours between the two tries (a changed display
  // mode): Retry goes on with the new count.
  closeg();
  resetRecords();
  yv::overrideDisplayColours(8, 1, 3);
  // The first try uses the count already in the record. The display reports 20 colours by the time
  // the list is built, so only this 3 makes that try fail; Retry then counts anew and gets 233.
  Colour_List.usable = 3;
  yv::test::queueBoxAnswer(yv::answer::Ok);
  yv::test::queueBoxAnswer(yv::answer::Retry);
  yv::overrideDisplayColours(8, 1, 20);
  build_colour_list();
  EXPECT_EQ(Colour_List.usable, 233);
  ASSERT_EQ(yv::test::shownBoxes().size(), 2u);
  EXPECT_EQ(yv::test::shownBoxes()[0].text, "Not enough colours available");
}

}  // namespace
}  // namespace devicetest

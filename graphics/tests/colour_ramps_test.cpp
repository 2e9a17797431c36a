/*
 * Checks the colour ramps, runs of pens that shade from 15 percent of a pen's colour up to the
 * full colour. The ramps take the pens from 65 up to the last one, N - 4, in equal shares of at
 * most 255 entries. Ramp_Pen_Table names the pen for each ramp, Pen_Colour_Table gives that pen's
 * colour, and set_colour_ramps writes the shades into the colour list, so both tables must be
 * filled before the call.
 */
#include "device_fixture.h"
#include "files/pen_colour_table.h"
#include "graphics/colour_ramps.h"
#include "solids/ramp_pens.h"

namespace devicetest {
namespace {

using ColourRampTest = DeviceTest;

pl::Colour rampColour(int number) { return yv::device::entryColour(number + 3); }

TEST_F(ColourRampTest, RampSizes) {
  struct Case {
    int bits, numColours, ramps, entries;
  };
  // With N = 233, pens 65 to 229 leave 165 entries: 3 ramps get 55 each, 165 get one each, and 166
  // get none. True colour leaves 3919, so 2 ramps could have 1959 each and are held to 255.
  const Case cases[] = {{8, 20, 3, 55},  {32, -1, 2, 255}, {8, 20, 1, 165}, {8, 20, 165, 1},
                        {8, 20, 166, 0}, {8, 20, 0, 0},    {32, -1, -5, 0}};
  for (const Case& c : cases) {
    closeg();
    resetRecords();
    yv::overrideDisplayColours(c.bits, 1, c.numColours);
    yv::useMemoryDrawingWindow(kWidth, kHeight);
    inityv(1);
    // Starts at -1 so that a refused count must really write its 0.
    int entries = -1;
    set_colour_ramps(c.ramps, 0, entries);
    EXPECT_EQ(entries, c.entries) << c.ramps << " ramps of " << Colour_List.usable;
    EXPECT_EQ(Colour_Ramps.on, c.entries > 0 ? 1 : 0);
  }
}

TEST_F(ColourRampTest, RampsShadeTheirPensFromFifteenPercent) {
  closeg();
  resetRecords();
  yv::overrideDisplayColours(8, 1, 20);  // N = 233
  yv::useMemoryDrawingWindow(kWidth, kHeight);
  inityv(1);
  // The ramp table counts from 1, but the colour table holds pen p at index p - 1.
  Ramp_Pen_Table.pen[1] = 3;
  Ramp_Pen_Table.pen[2] = 4;
  Ramp_Pen_Table.pen[3] = 5;
  Pen_Colour_Table.colour[2] = 999999;  // pen 3 white
  Pen_Colour_Table.colour[3] = 0;       // pen 4 black
  Pen_Colour_Table.colour[4] = 990000;  // pen 5 red
  int entries = 0;
  set_colour_ramps(3, 0, entries);
  ASSERT_EQ(entries, 55);
  EXPECT_EQ(rampColour(65), pl::rgb(38, 38, 38));
  EXPECT_EQ(rampColour(119), pl::rgb(255, 255, 255));
  // Pen 92 is 27 of 54 steps along, so its share is 0.15 + 0.85 / 2 = 0.575. The product 146.6 is
  // rounded to 147, unlike the decimal pairs, which are cut.
  EXPECT_EQ(rampColour(92), pl::rgb(147, 147, 147));  // halfway: 255 * 0.575
  EXPECT_EQ(rampColour(120), pl::rgb(0, 0, 0));
  EXPECT_EQ(rampColour(174), pl::rgb(0, 0, 0));
  EXPECT_EQ(rampColour(175), pl::rgb(38, 0, 0));
  EXPECT_EQ(rampColour(229), pl::rgb(255, 0, 0));
  EXPECT_EQ(rampColour(230), Colour_List.frameColours[0]);  // beyond the pens: untouched
}

TEST_F(ColourRampTest, WideRampsOnATrueColourDisplay) {
  Ramp_Pen_Table.pen[1] = 1;
  Ramp_Pen_Table.pen[2] = 2;
  Pen_Colour_Table.colour[0] = 999999;
  Pen_Colour_Table.colour[1] = 9900;
  int entries = 0;
  // The ramps lie end to end: 65 to 319, then 320 to 574. Pen 575 keeps the black of an undefined
  // pen.
  set_colour_ramps(2, 0, entries);
  ASSERT_EQ(entries, 255);
  EXPECT_EQ(rampColour(319), pl::rgb(255, 255, 255));
  EXPECT_EQ(rampColour(320), pl::rgb(0, 38, 0));
  EXPECT_EQ(rampColour(574), pl::rgb(0, 255, 0));
  EXPECT_EQ(rampColour(575), pl::rgb(0, 0, 0));
}

TEST_F(ColourRampTest, SwitchingOffLeavesTheListAlone) {
  Ramp_Pen_Table.pen[1] = 1;
  Pen_Colour_Table.colour[0] = 999999;
  int entries = 0;
  set_colour_ramps(1, 1, entries);
  // A copy, so that later changes to the palette would show against it.
  const auto before = drawingPalette.entries;
  int untouched = 77;
  set_colour_ramps(yv::kRampsOff, 1, untouched);
  EXPECT_EQ(untouched, 77);
  EXPECT_EQ(Colour_Ramps.on, 0);
  ASSERT_EQ(drawingPalette.entries.size(), before.size());
  for (std::size_t i = 0; i < before.size(); ++i)
    ASSERT_EQ(yv::device::entryColour(static_cast<int>(i)), yv::device::colourWord(before[i]));
  end_colour_ramps(1, 0);
  EXPECT_EQ(Colour_Ramps.mode, 0);
}

// A range whose ends are equal or reversed writes nothing. The shortest one that does, 80 to 81,
// holds just the two ends, 15 percent and full colour.
TEST_F(ColourRampTest, FillNeedsARisingRange) {
  Ramp_Pen_Table.pen[1] = 1;
  Pen_Colour_Table.colour[0] = 999999;
  fill_colour_ramp(80, 80, 1);
  fill_colour_ramp(90, 80, 1);
  EXPECT_EQ(rampColour(80), pl::rgb(0, 0, 0));
  fill_colour_ramp(80, 81, 1);
  EXPECT_EQ(rampColour(80), pl::rgb(38, 38, 38));
  EXPECT_EQ(rampColour(81), pl::rgb(255, 255, 255));
}

}  // namespace
}  // namespace devicetest

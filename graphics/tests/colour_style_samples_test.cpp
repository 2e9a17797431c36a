// The pen-colour swatch of the pen lists and the line-style sample of the
// line-style list, drawn on a memory display.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "display/tests/kept_lines.h"
#include "display/tests/memory_display.h"
#include "files/pen_colour_table.h"
#include "files/pen_colours.h"
#include "graphics/attribute_samples.h"
#include "graphics/device_output.h"
#include "graphics/device_records.h"
#include "graphics/pen_state.h"
#include "graphics/tests/kernel_view.h"

namespace {

constexpr int kWidth = 120, kHeight = 40;

// Lit pixels per row (rows from the top) and the colours they show.
struct Lit {
  std::map<int, int> perRow;
  std::set<unsigned> colours;
};

// Takes the top left pixel as the background, so a sample must not cover that corner. Rows without
// lit pixels get no entry in perRow, so its size is the number of rows drawn. The top byte is
// masked off to compare plain RGB values.
Lit litPixels() {
  const std::vector<unsigned> pixels = yv::test::windowPixels(kWidth, kHeight);
  Lit lit;
  for (int y = 0; y < kHeight; ++y)
    for (int x = 0; x < kWidth; ++x) {
      const unsigned p = pixels[static_cast<std::size_t>(y * kWidth + x)];
      if (p == pixels.front()) continue;
      ++lit.perRow[y];
      lit.colours.insert(p & 0xFFFFFFu);
    }
  return lit;
}

class ColourStyleSamples : public ::testing::Test {
 protected:
  void SetUp() override {
    yv::test::startMemoryDisplay(kWidth, kHeight);
    yv::test::useBuiltInLineTypes();
    int red = 990000;
    // Pen 3 sits at index 2 of the table. The table and the device are set separately, so both get
    // the red.
    Pen_Colour_Table.colour[2] = red;
    Define_Pen_Colour(3, red);
  }
  void TearDown() override {
    // Runs after a failed test too, and closes only a device that is open.
    if (Device_State.initialised != 0) closeg();
  }
};

TEST_F(ColourStyleSamples, ThePenSwatchIsFiveRowsInThePensColour) {
  Pen_State.colourCode = 3;  // a dashed line type in use: the swatch stays solid
  Pen_State.lineStyleCode = 5;
  Draw_Pen_Colour_Sample(3, 10, 10, 80, 20);
  flushg();
  const Lit lit = litPixels();
  EXPECT_EQ(lit.perRow.size(), 5u);
  // The swatch spans x = 10 to 72, ending 8 short of the given right edge of 80: 63 pixels in each
  // row, with no gaps despite the dashed type in use.
  for (const auto& [row, count] : lit.perRow) EXPECT_EQ(count, 80 - 8 - 10 + 1) << row;
  EXPECT_EQ(lit.colours, (std::set<unsigned>{0xFF0000}));
  EXPECT_EQ(Pen_State.colourCode, 3) << "the line type in use is kept";
  EXPECT_EQ(Pen_State.lineStyleCode, 5);
}

TEST_F(ColourStyleSamples, TheStyleSampleIsFiveRowsInItsLineType) {
  struct Case {
    int style;
    bool gaps;
  } cases[] = {{0, false}, {1, true}, {4, true}};
  for (const Case& c : cases) {
    // Wipes the previous style's sample, whose pixels would otherwise fill the gaps of this one.
    Clear_Output_Area(1);
    Pen_State.colourCode = 7;
    Pen_State.lineStyleCode = 4;
    Draw_Style_Sample(c.style, 10, 12, 100);
    // Drawing is buffered, so it has to be flushed before the pixels are read.
    flushg();
    const Lit lit = litPixels();
    EXPECT_EQ(lit.perRow.size(), 5u) << c.style;
    // A solid row from x = 10 to 100 has 91 pixels, so a smaller count means the line type left
    // gaps.
    for (const auto& [row, count] : lit.perRow)
      EXPECT_EQ(count < 91, c.gaps) << "style " << c.style << " row " << row << ": " << count;
    EXPECT_EQ(Pen_State.colourCode, 7) << "the style in use is kept";
    EXPECT_EQ(Pen_State.lineStyleCode, 4);
  }
}

}  // namespace

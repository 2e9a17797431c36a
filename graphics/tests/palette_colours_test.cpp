/*
 * Checks which palette entry a pen number selects and how its colour is packed, on a shared
 * drawingPalette that the test fills itself and empties again at the end.
 */
#include "graphics/palette_colours.h"

#include <gtest/gtest.h>

#include "graphics/drawing_palette.h"

namespace {

TEST(Palette, PensAndOutOfRange) {
  drawingPalette.entries.clear();
  EXPECT_EQ(paletteColourOr0(4), 0u);
  unsigned char bgr[3] = {9, 9, 9};
  penToBGR(3, bgr);
  EXPECT_EQ(bgr[0], 0);
  for (int i = 0; i < 10; ++i) {
    // Entry i is {i, 10 + i, 20 + i}, so one component tells which entry a colour came from.
    drawingPalette.entries.push_back({static_cast<unsigned char>(i),
                                      static_cast<unsigned char>(10 + i),
                                      static_cast<unsigned char>(20 + i)});
  }
  drawingPalette.background = {1, 2, 3};
  EXPECT_EQ(paletteColour(5), 5u + 256u * 15u + 65536u * 25u);
  EXPECT_EQ(penColour(0), paletteColour(4));
  EXPECT_EQ(penColourOrFirst(99), paletteColour(4));
  struct Case {
    int pen, entry;
  } cases[] = {{0, 4}, {9999, 4}, {1, 4}, {3, 6}, {6, 9}, {7, 4}};
  for (const auto& c : cases) {
    penToBGR(c.pen, bgr);
    EXPECT_EQ(bgr[2], c.entry) << c.pen;
    EXPECT_EQ(bgr[0], 20 + c.entry) << c.pen;
  }
  // Pen -1 takes the background, written blue first: {1, 2, 3} comes out as 3, 2, 1.
  penToBGR(-1, bgr);
  EXPECT_EQ(bgr[0], 3);
  EXPECT_EQ(bgr[2], 1);
  drawingPalette.entries.clear();
}

}  // namespace

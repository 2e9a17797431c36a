// The text page's tables: the font of each index, and the stroke and the
// background colour of each pen and colour index (the pen made current is
// seen in the text page's reference picture).
#include <gtest/gtest.h>

#include <string>

#include "base/fixed_text.h"
#include "database/text_file_display.h"

namespace {

TEST(TextPageTables, FontOfEachIndexAndTheFirstForAnyOther) {
  const struct {
    int index;
    const char* font;
  } cases[] = {{1, "CENTURYS.SYM"}, {7, "HELVET.SYM"},    {18, "HOLOFSYM"},    {21, "DATA70SY.SYM"},
               {0, "CENTURYS.SYM"}, {22, "CENTURYS.SYM"}, {-5, "CENTURYS.SYM"}};
  for (const auto& c : cases) {
    std::string name;
    Text_Page_Font_Name(c.index, name);
    EXPECT_EQ(name, yv::fixedField(c.font, 256)) << c.index;
  }
}

TEST(TextPageTables, StrokeAndColourOfEachIndex) {
  constexpr double kUntouched = -1.0;
  constexpr int kUntouchedColour = -7;
  const struct {
    int penIndex, keepStroke, colourIndex;
    double stroke;
    int colour;
  } cases[] = {
      {2, 0, 2, 0.05, 999999},
      {3, 0, 3, 0.9, 0},
      {4, 0, 4, 0.5, 99},
      {6, 0, 12, 0.5, 500050},
      {10, 0, 9, 0.05, 990099},  // pen 12, index 10: the thin stroke
      {12, 0, 19, 0.5, 997000},
      {15, 0, 18, 0.05, 859999},
      {3, 1, 5, kUntouched, 9900},              // the caller keeps its stroke
      {1, 0, 1, kUntouched, kUntouchedColour},  // 1 and below are left alone
      {16, 0, 20, kUntouched, kUntouchedColour},
  };
  for (const auto& c : cases) {
    double stroke = kUntouched;
    int colour = kUntouchedColour;
    Set_Text_Page_Pen(c.penIndex, c.keepStroke, stroke, c.colourIndex, colour);
    EXPECT_DOUBLE_EQ(stroke, c.stroke) << c.penIndex;
    EXPECT_EQ(colour, c.colour) << c.colourIndex;
  }
}

}  // namespace

// The style codes of the oldest drawings in today's three-field form.
#include <gtest/gtest.h>

#include "database/style_words.h"
#include "database/utilities.h"
#include "symbols/old_style_code.h"

namespace {

// The fields come from repeated division of the low half. For 1234, the remainder by 50 is the
// pen, 34. The quotient 24 then gives 4 as its last decimal digit and 2 as the rest.
TEST(OldStyleCode, TheThreeDecimalFieldsBecomeTheThreeFieldForm) {
  struct Case {
    int low, pen, b, c;
  };
  const Case cases[] = {{0, 0, 0, 0},   {49, 49, 0, 0},   {50, 0, 1, 0},     {499, 49, 9, 0},
                        {500, 0, 0, 1}, {1234, 34, 4, 2}, {15999, 49, 9, 31}};
  for (const Case& k : cases) {
    // The high half must come through unchanged, even when it is negative.
    for (int high : {0, 7, -1}) {
      int style = 0;
      Join_Halves(style, k.low, high);
      Convert_Old_Style_Code(style);
      int low = 0, keptHigh = 0;
      Split_Halves(style, low, keptHigh);
      int pen = 0, b = 0, c = 0;
      Split_Style_Fields(low, pen, b, c);
      EXPECT_EQ(pen, k.pen) << k.low;
      EXPECT_EQ(b, k.b) << k.low;
      EXPECT_EQ(c, k.c) << k.low;
      EXPECT_EQ(keptHigh, high) << k.low;
    }
  }
}

TEST(OldStyleCode, ANegativeLowHalfIsNoCodeAndStays) {
  for (int style : {-1, -999, -9998}) {
    int w = style;
    Convert_Old_Style_Code(w);
    // The whole word is compared, so neither half may change.
    EXPECT_EQ(w, style);
  }
}

}  // namespace

/*
 * Checks how line weights and widths become pen codes, rounding up to the next step of a table.
 * Whole-number weights are tried directly and through Snap_Line_Weight, which replaces the weight
 * in Pen_State with its code. Widths go through Dxf_Width_Style, which falls back on the caller's
 * style when there is no width. Pen_State is global, so the tests that change it put it back.
 */
#include "exchange/line_weights.h"

#include <gtest/gtest.h>

#include "graphics/pen_state.h"

namespace {

TEST(LineWeights, WeightsGiveTheCodeOfTheFirstStepAtLeastAsLarge) {
  // The pairs sit on both sides of each step, such as 13 and 14. Codes do not grow with the
  // weight: 10 and 11 are thinner than 0.
  const struct {
    int weight;
    int code;
  } cases[] = {{0, 10},
               {13, 10},
               {14, 11},
               {20, 11},
               {21, 0},
               {25, 0},
               {30, 0},
               {31, 1},
               {40, 1},
               {41, 2},
               {60, 2},
               {61, 3},
               {80, 3},
               {81, 4},
               {120, 4},
               {121, 5},
               {158, 5},
               {159, 6},
               {211, 6},
               {212, 7},
               {300, 7},
               {301, 9},
               {400, 9},
               {-1, 0},
               {-2, 0},
               {-3, 0},
               // Heavier than the table: the widest code, not the thin default.
               {401, 9},
               {2000, 9}};
  for (const auto& c : cases) EXPECT_EQ(dwg_line_weight_code(c.weight), c.code) << c.weight;
}

TEST(LineWeights, SnapWritesTheCodeIntoTheCurrentAttributes) {
  const Pen_State_Record saved = Pen_State;
  Pen_State.colourCode = 3;
  // The field holds a weight before the call and a code after it; 211 is the last weight that
  // gives 6.
  Pen_State.lineStyleCode = 211;
  Snap_Line_Weight();
  EXPECT_EQ(Pen_State.lineStyleCode, 6);
  EXPECT_EQ(Pen_State.colourCode, 3);
  Pen_State = saved;
}

TEST(LineWeights, BackgroundColourGivesTheBackgroundPenWhateverTheWeight) {
  const Pen_State_Record saved = Pen_State;
  Pen_State.colourCode = -99;
  // Weight 50 alone would give code 2, so the 8 comes from the colour.
  Pen_State.lineStyleCode = 50;
  Snap_Line_Weight();
  EXPECT_EQ(Pen_State.lineStyleCode, 8);
  EXPECT_EQ(Pen_State.colourCode, 0);
  Pen_State = saved;
}

TEST(LineWeights, WidthsGiveTheFirstCodeAtLeastAsWide) {
  // These steps differ from the weight table: width 0.3 gives 1, while weight 30 gives 0.
  const struct {
    double width;
    int code;
  } cases[] = {{0.0001, 10},
               {0.13, 10},
               {0.15, 11},
               {0.18, 11},
               {0.2, 0},
               {0.25, 0},
               {0.3, 1},
               {0.5, 2},
               {0.7, 3},
               {1.0, 4},
               {1.2, 5},
               {2.0, 6},
               {2.5, 7},
               {3.0, 7},
               {3.5, 9},
               {4.0, 9},
               // Wider than every code: the widest code.
               {4.0001, 9},
               {5.0, 9},
               {100.0, 9}};
  for (const auto& c : cases) EXPECT_EQ(Dxf_Width_Style(c.width, 5), c.code) << c.width;
}

TEST(LineWeights, NoWidthKeepsTheGivenStyle) {
  EXPECT_EQ(Dxf_Width_Style(0.0, 5), 5);
  // Just under 0.0001, the smallest width tested above that gets a code of its own.
  EXPECT_EQ(Dxf_Width_Style(0.00009, 3), 3);
  EXPECT_EQ(Dxf_Width_Style(-1.0, 2), 2);
}

}  // namespace

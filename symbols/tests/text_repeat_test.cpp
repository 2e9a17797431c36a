// The repeat option of the text command: the count and width ratio that
// fill the distance, and the spacing that takes up the difference instead.
#include <gtest/gtest.h>

#include "symbols/text_repeat.h"

namespace {

TEST(RepeatFit, TheCountAndRatioFillTheDistance) {
  const struct {
    double length, width, ratio;
    int count;
    int wantCount;
    double wantRatio;
  } cases[] = {
      {20, 10, 1.0, 1, 1, 2.0},  // one repetition of width 10 over 20
      {20, 10, 1.0, 0, 2, 1.0},  // the count computed
      {25, 10, 1.0, 0, 3, 25.0 / 30.0}, {4, 10, 0.5, 0, 1, 0.2},  // at least one
      {30, 10, 2.0, 3, 3, 2.0},
  };
  for (const auto& c : cases) {
    const Repeat_Fit fit = Fit_Repeated_Text(c.length, c.width, c.ratio, c.count);
    EXPECT_EQ(fit.count, c.wantCount) << c.length << "/" << c.count;
    EXPECT_NEAR(fit.ratio, c.wantRatio, 1e-12) << c.length << "/" << c.count;
  }
  EXPECT_DOUBLE_EQ(Repeat_Spacing(1.0, 2.0), 1.0);
  EXPECT_DOUBLE_EQ(Repeat_Spacing(2.0, 1.0), -0.5);
}

}  // namespace

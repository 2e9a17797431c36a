// The fill words of hatch and wipeout planes: the angle of a program
// pattern from its base angle, a symbol fill's angle within a circle, the
// density class of a solid fill.
#include "exchange/dxf_hatch_style.h"

#include <gtest/gtest.h>

#include "database/plane_record.h"
#include "database/records.h"
#include "database/utilities.h"

namespace {

TEST(DxfHatchStyle, PatternAngleAndFillCodeGoIntoThePlanesWords) {
  const struct {
    int pattern;
    double angle;
    int percent;
    int fill, hatch, tenths;
  } cases[] = {
      {11, 45, 0, 0, 11, 1050},      // remainder 3: base angle 60
      {8, 12.34, 0, 0, 8, 123},      // remainder 0: the angle alone, to a tenth
      {1010, 400, 0, 1010, 0, 400},  // a symbol fill: 4000 - 3600
      {-1, 0, 100, 1, 0, 0},         // a solid hatch
      {-1, 30, 0, 14, 0, 0},         // a wipeout
  };
  for (const auto& c : cases) {
    Current.plane.rec.zero(0, yv::plane::kWords);
    int fill = -5;
    Dxf_Hatch_Style(c.pattern, c.angle, c.percent, fill);
    EXPECT_EQ(fill, c.fill) << c.pattern;
    int low = 0, high = 0;
    Split_Halves(Current.plane.rec.w[yv::plane::kKindHatch], low, high);
    EXPECT_EQ(low, c.fill) << c.pattern;
    EXPECT_EQ(high, c.hatch) << c.pattern;
    EXPECT_EQ(Current.plane.rec.w[yv::plane::kSurfaceWord], c.tenths) << c.pattern;
    if (c.pattern == -1) { EXPECT_DOUBLE_EQ(Current.plane.rec.dbl(yv::plane::kFactor), 1.0); }
  }
}

TEST(DxfHatchStyle, DensityClassesByTheirLowestPercentage) {
  const int cases[][2] = {{100, 1}, {99, 2}, {88, 2}, {87, 3}, {50, 5},
                          {10, 10}, {1, 13}, {0, 14}, {-3, 0}};
  for (const auto& c : cases) {
    int k = -1;
    Dxf_Density_Class(c[0], k);
    EXPECT_EQ(k, c[1]) << c[0];
  }
}

}  // namespace

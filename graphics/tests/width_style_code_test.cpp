// The line-style code of a line width: the first nominal width that, with
// its slack of 0.001, is not below the width.
#include "graphics/width_style_code.h"

#include <gtest/gtest.h>

namespace {

TEST(WidthToStyleCode, TheFirstNominalWidthNotBelowDecides) {
  const struct {
    double width;
    int code;
  } cases[] = {{0.0, 10}, {0.13, 10}, {0.131, 10}, {0.1311, 11}, {0.18, 11}, {0.2, 0}, {0.25, 0},
               {0.3, 1},  {0.35, 1},  {0.5, 2},    {0.7, 3},     {1.0, 4},   {1.2, 5}, {1.5, 5},
               {2.0, 6},  {3.0, 7},   {3.5, 9},    {4.0, 9},     {4.001, 9}, {12.0, 9}};
  for (const auto& c : cases) EXPECT_EQ(Width_To_Style_Code(c.width), c.code) << c.width;
}

}  // namespace

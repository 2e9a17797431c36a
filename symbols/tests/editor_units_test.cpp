// Millimetres, inches and points as the editor bridge converts them.
#include "symbols/editor_units.h"

#include <gtest/gtest.h>

namespace {

TEST(EditorUnits, ConversionsAndTheirInverses) {
  struct Case {
    double mm, inch, point;
  } cases[] = {
      {25.4, 1.0, 72.0},
      {0.0, 0.0, 0.0},
      {4.2333333333, 1.0 / 6.0, 12.0},
      {-50.8, -2.0, -144.0},
      {1000.0, 1000.0 / 25.4, 1000.0 / 25.4 * 72.0},
  };
  for (const Case& c : cases) {
    EXPECT_NEAR(Mm_To_Inch(c.mm), c.inch, 1e-9) << c.mm;
    EXPECT_NEAR(Inch_To_Mm(c.inch), c.mm, 1e-9) << c.inch;
    EXPECT_NEAR(Mm_To_Point(c.mm), c.point, 1e-8) << c.mm;
    EXPECT_NEAR(Point_To_Mm(c.point), c.mm, 1e-9) << c.point;
    EXPECT_NEAR(Point_To_Mm(Mm_To_Point(c.mm)), c.mm, 1e-12) << "round trip " << c.mm;
  }
  EXPECT_DOUBLE_EQ(Mm_To_Point(25.4), 72.0);
  EXPECT_NEAR(Point_To_Mm(12.0), 4.2333, 5e-5);
}

}  // namespace

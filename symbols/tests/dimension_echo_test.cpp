// The drag echo of a dimension being positioned: the temporary dimension
// follows the cursor, and once the positioning ends it leaves nothing
// behind: no dimension or point counted, no reference on the measured
// points, and the next dimension under the same number reads its own points.
#include <gtest/gtest.h>

#include <vector>

#include "console/drawing_counts.h"
#include "database/entity_class.h"
#include "database/journalled_puts.h"
#include "database/tests/entity_makers.h"
#include "symbols/dimension_echo.h"
#include "symbols/tests/dimension_fixture.h"

namespace {

using yv::test::makePoint;
namespace dim = yv::dimension;

class DimensionEcho : public DimensionFixture {};

TEST_F(DimensionEcho, TheDraggedDimensionFollowsTheCursorAndLeavesNothingBehind) {
  const int a = makePoint(0, 0), b = makePoint(60, 0), c = makePoint(100, 0);
  const int points[3] = {a, b, c};
  const int dimensions = Drawing_Counts.highest(yv::kDimensionClass);
  const int highestPoint = Drawing_Counts.highest(yv::kPointClass);
  const std::vector<int> chainA = yv::test::chainOf(a);
  Dimension_Settings.kind = Dimension_Settings.kindCopy = yv::dimension_kind::kStandard;
  Dimension_Settings.pointCount = 3;
  Dimension_Settings.direction = Dimension_Settings.word13 = 3010000;
  Begin_Dimension_Echo(points, 3, 0, 0, 0);
  const int n = dimensions + 1;
  std::vector<double> tops;
  for (double y : {20.0, 45.0}) {
    Dimension_Drag_Point(50, y, 0);
    tops.push_back(Current.dimension.rec.dbl(dim::kExtents + 4));  // the highest y drawn
  }
  ASSERT_EQ(tops.size(), 2u);
  EXPECT_GT(tops[1], tops[0]) << "the dimension line follows the cursor";
  End_Dimension_Echo();
  EXPECT_EQ(Drawing_Counts.highest(yv::kDimensionClass), dimensions);
  EXPECT_EQ(Drawing_Counts.highest(yv::kPointClass), highestPoint);
  EXPECT_EQ(yv::test::chainOf(a), chainA) << "no reference left on a measured point";
  Load_Dimension(n);
  EXPECT_EQ(Current.dimension.rec.w[dim::kFirstPoint], 0);

  // The dimension stored next under the same number reads only its points.
  const int placed = place(yv::dimension_kind::kStandard, {a, c}, makePoint(50, 30));
  ASSERT_EQ(placed, n);
  std::vector<int> list(16);
  int count = 0;
  Get_Dimension_Points(placed, count, list.data(), 1);
  list.resize(static_cast<std::size_t>(count));
  EXPECT_EQ(list, (std::vector<int>{a, c}));
}

}  // namespace

// Circles the import makes under numbers handed out again: a block's
// entities are taken out at its end (and a viewport's clipping circle
// copy before that), so the circles read after it reuse those numbers.
// Each keeps the layer it was read with, never the removed circle's.
#include <gtest/gtest.h>

#include "database/circle_record.h"
#include "database/entities.h"
#include "database/entity_class.h"
#include "database/entity_operations.h"
#include "database/numbering.h"
#include "database/records.h"
#include "database/style_words.h"
#include "exchange/dxf_circle_geometry.h"
#include "exchange/dxf_circle_records.h"
#include "exchange/tests/import_drawing_fixture.h"
#include "console/drawing_counts.h"
#include "files/drawing_mark.h"

namespace {

constexpr int kBlockLayer = 3, kFirstLayer = 1, kSecondLayer = 2;

class DxfCircleNumbers : public yv::test::ImportDrawingTest {
 protected:
  // A whole circle about (x, y) of radius r, read on the layer, made as
  // the circle converter makes it; its number.
  static int circle(double x, double y, double r, int layer) {
    yv::dxfTakeAttributes(layer, 7, 0, 0);
    int failed = 0, n = 0;
    New_Circle_Numbers(1, failed, n);
    EXPECT_EQ(failed, 0);
    yv::Dxf_Circle_Geometry g;
    g.count = 2;
    g.radius = r;
    g.points[0][0] = x;
    g.points[0][1] = y;
    g.points[1][0] = x + r;
    g.points[1][1] = y;
    const yv::Dxf_Circle_Pair_Kept kept;
    yv::dxfStartCircle(n, g.angles);
    int numbers[4] = {}, status = 0;
    EXPECT_TRUE(yv::dxfStoreCirclePoints(g, numbers, status));
    yv::dxfFinishCircle(n, numbers, yv::circle::kRatioScale, numbers[1]);
    return n;
  }
  static int layerOf(int n) {
    Load_Circle(n);
    return yv::layerOfWord(Current.circle.rec.w[yv::circle::kLayer]);
  }
};

TEST_F(DxfCircleNumbers, ACircleMadeUnderAReusedNumberKeepsItsOwnLayer) {
  // A block of two circles on its own layer, the second taken out at
  // once (as a clipping circle's copy is), then the whole block.
  Drawing_Mark_Record mark;
  Set_Drawing_Mark(mark);
  Reserve_New_Numbers(1);
  const int kept = circle(210, 150, 70, kBlockLayer);
  const int copy = circle(210, 150, 70, kBlockLayer);
  ASSERT_EQ(layerOf(copy), kBlockLayer);
  Circle_Operation(copy, yv::entity_mode::kDeleteLast);
  Reserve_New_Numbers(2);
  Remove_Entities_Since_Mark(mark);
  ASSERT_EQ(Drawing_Counts.inUse(yv::kCircleClass), 0);

  // The drawing's own circles after it take the block's numbers again.
  const int table = circle(50, 25, 10, kFirstLayer);
  const int stool = circle(20, 45, 5, kSecondLayer);
  EXPECT_EQ(table, kept);
  EXPECT_EQ(stool, copy);
  EXPECT_EQ(layerOf(table), kFirstLayer);
  EXPECT_EQ(layerOf(stool), kSecondLayer);
}

}  // namespace

/*
 * Checks how entity records move between the stores and the single current-record area of each
 * kind, and how points and lines are read through their numbers. A test fills the area, puts it
 * under a number, loads another number to displace it and loads the first one again. Signs carry
 * meaning throughout: a negative chain head marks a deleted point, and a negative first point
 * flags a line. The last part compares Point_Exists with the view used by points loops.
 */
#include <gtest/gtest.h>

#include "database/entities.h"
#include "database/point_exists_view.h"
#include "database/point_store.h"
#include "database/records.h"
#include "database/tests/fresh_drawing.h"

namespace {

using yv::test::FreshDrawing;
namespace sym = yv::symbol;

class Entities : public FreshDrawing {};

TEST_F(Entities, LoadSymbolOfZeroOrNegativeLeavesTheArea) {
  Current.symbol.rec.w[sym::kCode] = 42;
  Current.symbol.numberLoaded = 3;
  Load_Symbol(0);
  Load_Symbol(-5);
  EXPECT_EQ(Current.symbol.rec.w[sym::kCode], 42);
  EXPECT_EQ(Current.symbol.numberLoaded, 3);
}

TEST_F(Entities, PutThenLoadRoundTripsAndLoadOfTheLoadedNumberDoesNothing) {
  Load_Dimension(4);
  Current.dimension.rec.w[yv::dimension::kFirstPoint] = 9;
  Current.dimension.rec.setDbl(yv::dimension::kLengths, 2.25);
  Put_Dimension(4);
  // Loading 5 displaces record 4 from the area, so the next load really reads the store. The later
  // load of 4 finds its number already there and keeps the unsaved 10.
  Load_Dimension(5);
  Load_Dimension(4);
  EXPECT_EQ(Current.dimension.rec.w[yv::dimension::kFirstPoint], 9);
  EXPECT_EQ(Current.dimension.rec.dbl(yv::dimension::kLengths), 2.25);
  Current.dimension.rec.w[yv::dimension::kFirstPoint] = 10;  // a change in the area
  Load_Dimension(4);
  EXPECT_EQ(Current.dimension.rec.w[yv::dimension::kFirstPoint], 10);
}

TEST_F(Entities, NewNumberResetsExtentsEvenWhenTheStoreHeldData) {
  Symbol_Record stale{};
  for (int& w : stale.w) w = 5;
  // The words go straight into the store, past the area, so the highest number seen stays below 8.
  // The load therefore starts a new record and ignores the stored fives.
  Put_Store_Record(Stores.symbols, 8, stale.w);
  Load_Symbol(8);  // above the highest seen: a new record
  EXPECT_EQ(Current.symbol.rec.w[sym::kCode], 0);
  const yv::Extents_Block e = Current.symbol.rec.extents(sym::kExtents);
  // Extents hold the maximum before the minimum for each axis. An empty block has -1e14 as maximum
  // and 1e14 as minimum, so the first point added replaces both.
  EXPECT_EQ(e.v[0], -1e14);
  EXPECT_EQ(e.v[1], 1e14);
  EXPECT_EQ(e.v[5], 1e14);
  EXPECT_EQ(Current.symbol.highestSeen, 8);
}

TEST_F(Entities, LoadCircleCopiesItsLayerWordIntoTheCurrentAttributeWord) {
  Load_Circle(2);
  Current.circle.rec.w[yv::circle::kLayer] = 0x00500003;
  Put_Circle(2);
  Current.attrLayerWord = 1;
  // Circle 1 takes over the area, so that loading circle 2 is a real load and replaces the 1 in
  // the attribute word.
  Load_Circle(1);
  Load_Circle(2);
  EXPECT_EQ(Current.attrLayerWord, 0x00500003);
}

TEST_F(Entities, CirclePointsAndGeometry) {
  Put_Chain_Node(1, 0, 0);
  Put_Chain_Node(2, 0, 0);
  Put_Point_Xyz(1, 0, 0, 0);
  Put_Point_Xyz(2, 3, 4, 0);
  Load_Circle(1);
  Current.circle.rec.w[yv::circle::kCentre] = 1;
  Current.circle.rec.w[yv::circle::kStart] = 2;
  // The ratio is stored as a whole number of ten-thousandths: 5000 reads back as 0.5. The radius
  // is the distance from (0, 0) to (3, 4), which is 5.
  Current.circle.rec.w[yv::circle::kRatio] = 5000;
  Put_Circle(1);
  int c = 0, s = 0, e = 0, a = 0, spare = 0;
  double ratio = 0, cx, cy, cz, sx, sy, sz, radius = 0;
  Get_Circle_Geometry(1, c, s, e, a, spare, ratio, cx, cy, cz, sx, sy, sz, radius);
  EXPECT_EQ(c, 1);
  EXPECT_EQ(e, 2);  // full circle: the end is the start
  EXPECT_DOUBLE_EQ(ratio, 0.5);
  EXPECT_DOUBLE_EQ(radius, 5.0);
  Put_Chain_Node(2, -1, 0);  // the start point is deleted
  Get_Circle_Points(1, c, s, e, a, spare, ratio);
  EXPECT_EQ(c, 0);
  Get_Circle_Points(-1, c, s, e, a, spare, ratio);  // negative: no existence test
  EXPECT_EQ(c, 1);
}

TEST_F(Entities, LineEndsAndFlag) {
  Put_Point_Xyz(5, 1, 2, 3);
  Put_Point_Xyz(6, 4, 5, 6);
  Put_Line_Points(3, 5, 6);
  // The flag is the sign of the first point, so 5 becomes -5. A second call leaves it negative and
  // does not toggle it back.
  Flip_Line_Flag(3);
  Flip_Line_Flag(3);  // stays flagged
  int p1 = 0, p2 = 0;
  Get_Line_Points(3, p1, p2);
  EXPECT_EQ(p1, -5);
  int n = 3;
  double x1, y1, z1, x2, y2, z2;
  // This reader strips the flag and returns 5. The line number is also a result: it stays 3 for a
  // line in use and becomes 0 for a free one.
  Get_Line_Ends_Abs(n, p1, p2, x1, y1, z1, x2, y2, z2);
  EXPECT_EQ(n, 3);
  EXPECT_EQ(p1, 5);
  EXPECT_EQ(z2, 6.0);
  n = 4;  // a free line
  Get_Line_Ends_Abs(n, p1, p2, x1, y1, z1, x2, y2, z2);
  EXPECT_EQ(n, 0);
}

struct Exists {
  int n;
  int headWord;
  // Point_Exists answers 0 for a point that exists and 1 for one that does not, the reverse of a
  // truth value.
  int expected;
  int next = 0;  // the head's next node
};
class PointExistence : public Entities, public ::testing::WithParamInterface<Exists> {};
TEST_P(PointExistence, ReadsTheChainHead) {
  const Exists e = GetParam();
  if (e.n >= 1) Put_Chain_Node(e.n, e.headWord, e.next);
  EXPECT_EQ(Point_Exists(e.n), e.expected);
  // The view of a points loop answers alike, with the head node of a point
  // in use, also beside the node written and on a page never written.
  const yv::Point_Exists_View view;
  for (int n : {e.n, e.n + 1, e.n + 600, e.n + 100000}) {
    EXPECT_EQ(view(n), Point_Exists(n)) << "point " << n;
    // The two pairs start from different values, so a call that left its results unwritten would
    // show up in the comparison.
    int word = 1, next = 1, storedWord = 0, storedNext = 0;
    const bool inUse = view.inUse(n, word, next);
    EXPECT_EQ(inUse, Point_Exists(n) == 0) << "point " << n;
    if (!inUse) continue;
    Get_Chain_Node(n, storedWord, storedNext);
    EXPECT_EQ(word, storedWord) << "point " << n;
    EXPECT_EQ(next, storedNext) << "point " << n;
  }
}
// In these rows a head word of zero or above means the point exists, and a negative one means it
// is deleted. Numbers below 1 or above 30,000,000 are absent even with a head word of 0.
INSTANTIATE_TEST_SUITE_P(
    Table, PointExistence,
    ::testing::Values(Exists{0, 0, 1}, Exists{-3, 0, 1}, Exists{7, 0, 0}, Exists{7, 60000001, 0},
                      Exists{7, 25, 0, 60000003}, Exists{7, -1, 1}, Exists{7, -32000, 1},
                      Exists{10000005, 0, 0},  // above 10,000,000: points go to 30,000,000
                      Exists{30000001, 0, 1}));

}  // namespace

/*
 * Checks how entity numbers are reserved per class: ascending while the class has room, and by
 * searching for free records once the highest number has reached the capacity. The tests drive two
 * counters, the highest number and the count in use, which move separately, since freeing lowers
 * only the second. A full class is simulated by setting these counters and then writing each
 * record as used or free, because the search goes by the records. The numbering limits are global
 * and are restored after each test.
 */
#include <gtest/gtest.h>

#include "database/chains.h"
#include "database/journal.h"
#include <vector>
#include "database/entities.h"
#include "database/entity_class.h"
#include "database/numbering.h"
#include "database/records.h"
#include "database/tests/fresh_drawing.h"

namespace {

using yv::test::FreshDrawing;

class Numbers : public FreshDrawing {
 protected:
  void TearDown() override {
    // Class 1 gets a capacity of 30000000 and the others 10000000, each with its threshold 20
    // below. Without this, the small limits set by fill would carry over into later tests.
    for (int k = 1; k <= yv::kClassCount; ++k) Numbering.capacity[k] = k == 1 ? 30000000 : 10000000;
    for (int k = 1; k <= yv::kClassCount; ++k) Numbering.threshold[k] = k == 1 ? 29999980 : 9999980;
  }
  // Makes class cls full: highest at capacity cap, every number in use.
  void fill(int cls, int cap) {
    // Only limits and counters are set here; the caller must still write the records 1 to cap, or
    // the search for free numbers has nothing definite to read.
    Numbering.capacity[cls] = cap;
    Numbering.threshold[cls] = cap + 1;  // no warnings in these tests
    Drawing_Counts.highest(cls) = cap;
    Drawing_Counts.inUse(cls) = cap;
  }
};

TEST_F(Numbers, AscendingFromOneAfterAClear) {
  for (int cls = 1; cls <= yv::kClassCount; ++cls) {
    int failed = 9, n = 0;
    Reserve_Entity_Numbers(1, cls, failed, n);
    EXPECT_EQ(failed, 0);
    EXPECT_EQ(n, 1);
    Reserve_Entity_Numbers(3, cls, failed, n);
    // A reservation of several returns the highest number of the block, so the caller counts back:
    // 3 numbers after 1 give 4.
    EXPECT_EQ(n, 4);  // 2..4 reserved
    EXPECT_EQ(Drawing_Counts.inUse(cls), 4);
  }
}

TEST_F(Numbers, NegativeCountOnlyLowersTheInUseCount) {
  int failed = 0, n = 0;
  New_Line_Numbers(5, failed, n);
  New_Line_Numbers(-1, failed, n);
  EXPECT_EQ(Drawing_Counts.inUse(yv::kLineClass), 4);
  EXPECT_EQ(Drawing_Counts.highest(yv::kLineClass), 5);
}

TEST_F(Numbers, WarningThresholdStillReserves) {
  // The count stands exactly at the threshold but 20 below the capacity, so the reservation still
  // succeeds with the next number.
  Drawing_Counts.inUse(yv::kCircleClass) = 9999980;
  Drawing_Counts.highest(yv::kCircleClass) = 9999980;
  int failed = 9, n = 0;
  New_Circle_Numbers(1, failed, n);
  EXPECT_EQ(failed, 0);
  EXPECT_EQ(n, 9999981);
}

TEST_F(Numbers, FullClassWithoutFreeRecordFailsAndWarnsOnce) {
  fill(yv::kLineClass, 50);
  for (int p = 1; p <= 50; ++p) Put_Line_Points(p, p, p + 1);
  int failed = 0, n = -1;
  New_Line_Numbers(1, failed, n);
  EXPECT_EQ(failed, 1);
  EXPECT_EQ(Numbering.warned[yv::kLineClass], 1);
  EXPECT_EQ(Drawing_Counts.inUse(yv::kLineClass), 50);
  New_Line_Numbers(1, failed, n);
  EXPECT_EQ(failed, 1);
  EXPECT_EQ(Drawing_Counts.inUse(yv::kLineClass), 50);
}

TEST_F(Numbers, FreedCurveIsFoundAgainOnceTheClassIsFull) {
  fill(yv::kCurveClass, 40);
  for (int c = 1; c <= 40; ++c) {
    Load_Curve(c);
    Current.curve.rec.w[yv::curve::kStyle] = c == 17 ? yv::curve::kFree : 1;
    Put_Curve(c);
  }
  int failed = 0, n = 0;
  // Lowers the count from 40 to 39; the next call finds 17 by its free style and brings the count
  // back to 40.
  New_Curve_Numbers(-1, failed, n);  // curve 17 freed
  New_Curve_Numbers(1, failed, n);
  EXPECT_EQ(failed, 0);
  EXPECT_EQ(n, 17);
  EXPECT_EQ(Drawing_Counts.inUse(yv::kCurveClass), 40);
}

TEST_F(Numbers, FreePointIsMadeToExistKeepingItsLink) {
  fill(yv::kPointClass, 30);
  // Point 12 alone is marked free, with a link that must survive when the number is taken again.
  for (int p = 1; p <= 30; ++p)
    Put_Chain_Node(p, p == 12 ? yv::chain::kFreePoint : 5, p == 12 ? 60000009 : 0);
  int failed = 0, n = 0;
  New_Point_Numbers(1, failed, n);
  EXPECT_EQ(n, 12);
  int word = 1, next = 0;
  Chains.nextNode = 70000000;
  Get_Chain_Node(12, word, next);
  EXPECT_EQ(word, 0);
  EXPECT_EQ(next, 60000009);
  EXPECT_EQ(Point_Exists(12), 0);
}

// Several numbers at a full class: either a block of that many free numbers
// is found or the reservation fails; the in-use count grows only by what was
// handed out.
struct Block {
  int count;
  std::vector<int> freeLines;
  int failed;
  int number;  // highest of the block
};

class FullClassBlock : public Numbers, public ::testing::WithParamInterface<Block> {};

TEST_P(FullClassBlock, FindsContiguousFreeNumbersOrFails) {
  const Block b = GetParam();
  fill(yv::kLineClass, 60);
  for (int l = 1; l <= 60; ++l) Put_Line_Points(l, 1, 2);
  // Zero end points mark a line as free. Two free lines such as 9 and 30 cannot serve a block of
  // 2, while 9 and 10 can, giving 10.
  for (int l : b.freeLines) Put_Line_Points(l, 0, 0);
  Drawing_Counts.inUse(yv::kLineClass) = 60 - static_cast<int>(b.freeLines.size());
  const int before = Drawing_Counts.inUse(yv::kLineClass);
  int failed = 0, n = 0;
  New_Line_Numbers(b.count, failed, n);
  EXPECT_EQ(failed, b.failed);
  if (b.failed == 0) {
    EXPECT_EQ(n, b.number);
    EXPECT_EQ(Drawing_Counts.inUse(yv::kLineClass), before + b.count);
  } else {
    EXPECT_EQ(Drawing_Counts.inUse(yv::kLineClass), before);
  }
}

INSTANTIATE_TEST_SUITE_P(Table, FullClassBlock,
                         ::testing::Values(Block{1, {9, 30}, 0, 30}, Block{2, {9, 30}, 1, 0},
                                           Block{2, {9, 10, 30}, 0, 10},
                                           Block{3, {4, 5, 6, 20, 21}, 0, 6}, Block{3, {}, 1, 0}));

TEST_F(Numbers, ReplayLeavesTheNumbersToTheJournal) {
  Journal.replaying = 1;
  int failed = 0, n = 77;
  New_Symbol_Numbers(1, failed, n);
  Journal.replaying = 0;
  // During replay the caller's number stays untouched and the highest stays 0, yet the count in
  // use still grows by one.
  EXPECT_EQ(n, 77);
  EXPECT_EQ(Drawing_Counts.highest(yv::kSymbolClass), 0);
  EXPECT_EQ(Drawing_Counts.inUse(yv::kSymbolClass), 1);
}

}  // namespace

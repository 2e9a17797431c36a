/*
 * Checks the number ranges and counts kept for each entity class, and how they are saved. A range
 * runs from the class's first number to its highest, and reserving new numbers moves the first
 * past the highest, so that only later entities fall inside. Saving fills a copy and, in mode 0,
 * also pushes a block of words onto the integer stack, whose order is checked word by word. The
 * state is global, so the fixture resets the counts and the stacks before each test.
 */
#include <gtest/gtest.h>

#include <vector>

#include "console/drawing_counts.h"
#include "console/output_areas.h"
#include "database/chains.h"
#include "database/entity_class.h"
#include "database/int_stacks.h"
#include "database/records.h"
#include "database/text_store.h"

namespace {

class DrawingCounts : public ::testing::Test {
 protected:
  void SetUp() override {
    Drawing_Counts = {};
    Saved_Drawing_Counts = {};
    // With the highest number at 0, a first number of 1 makes the range empty.
    for (int cls = 1; cls <= yv::kClassCount; ++cls) Drawing_Counts.first(cls) = 1;
    Init_Int_Stacks();
  }
};

TEST_F(DrawingCounts, RangeRunsFromTheFirstToTheHighestNumberOfTheClass) {
  Drawing_Counts.highest(yv::kLineClass) = 12;
  Drawing_Counts.first(yv::kCircleClass) = 4;
  Drawing_Counts.highest(yv::kCircleClass) = 9;
  struct Case {
    int kind, first, last;
  } cases[] = {{yv::kLineClass, 1, 12},
               {yv::kCircleClass, 4, 9},
               {yv::kDimensionClass, 1, 0},
               {0, 1, 0},
               {8, 1, 0},
               {-3, 1, 0}};
  for (const Case& c : cases) {
    int first = -7, last = -7;
    Kind_Number_Range(c.kind, first, last);
    EXPECT_EQ(first, c.first) << "kind " << c.kind;
    EXPECT_EQ(last, c.last) << "kind " << c.kind;
  }
}

TEST_F(DrawingCounts, EmptyMeansNoPointsAndNoSymbols) {
  struct Case {
    int points, symbols, lines, empty;
  } cases[] = {{0, 0, 0, 1}, {3, 0, 0, 0}, {0, 2, 0, 0}, {0, 0, 5, 1}, {4, 1, 2, 0}};
  // Five lines without a point or symbol still count as empty, while two symbols alone do not.
  for (const Case& c : cases) {
    Drawing_Counts.inUse(yv::kPointClass) = c.points;
    Drawing_Counts.inUse(yv::kSymbolClass) = c.symbols;
    Drawing_Counts.inUse(yv::kLineClass) = c.lines;
    EXPECT_EQ(Is_Drawing_Empty(), c.empty) << c.points << " points, " << c.symbols << " symbols";
  }
}

TEST_F(DrawingCounts, ReservedNumbersHideTheOldEntitiesUntilPutBack) {
  for (int cls = 1; cls <= yv::kClassCount; ++cls) {
    Drawing_Counts.first(cls) = cls;
    Drawing_Counts.highest(cls) = 10 * cls;
  }
  // Mode 1 moves each first number to one past the highest. The symbol class is number 5, so its
  // highest is 50 and its first goes from 5 to 51.
  Reserve_New_Numbers(1);
  int first = 0, last = 0;
  Kind_Number_Range(yv::kSymbolClass, first, last);
  EXPECT_EQ(first, 51);
  EXPECT_EQ(last, 50) << "nothing made since the reservation";
  Drawing_Counts.highest(yv::kSymbolClass) = 53;  // an import made three texts
  Kind_Number_Range(yv::kSymbolClass, first, last);
  EXPECT_EQ(first, 51);
  EXPECT_EQ(last, 53);
  // Mode 2 brings back the first numbers that mode 1 put aside.
  Reserve_New_Numbers(2);
  for (int cls = 1; cls <= yv::kClassCount; ++cls)
    EXPECT_EQ(Drawing_Counts.first(cls), cls) << "class " << cls;
  Reserve_New_Numbers(7);  // neither mode: nothing changes
  EXPECT_EQ(Drawing_Counts.first(yv::kPointClass), 1);
}

TEST_F(DrawingCounts, SaveKeepsTheCopyAndPushesEveryWordInOrder) {
  for (int cls = 1; cls <= yv::kClassCount; ++cls) Drawing_Counts.highest(cls) = 100 + cls;
  // Words that are still 0 get distinct values, so that a word pushed in the wrong place is
  // noticed.
  for (int i = 0; i < yv::saved_counts::kPushedCountWords; ++i) {
    if (Drawing_Counts.w[i] == 0) Drawing_Counts.w[i] = 5000 + i;
  }
  for (int b = 0; b < 8; ++b) Chains.bandHighest[b] = 700 + b;
  Chains.nextNode = 77;
  Current.circle.highestSeen = 31;
  Current.dimension.highestSeen = 35;
  Text_Store.bufferPage = 2;
  Text_Store.fillPage = 3;
  Text_Store.fillOffset = 950;
  Select_Output_Area(12);
  const int depth = Int_Stacks.depthA;

  Save_Drawing_Counts(1);
  EXPECT_EQ(Int_Stacks.depthA, depth) << "mode 1 only copies";
  EXPECT_EQ(Saved_Drawing_Counts.highest[yv::kSymbolClass - 1], 105);
  EXPECT_EQ(Saved_Drawing_Counts.chainNode, 77);
  EXPECT_EQ(Saved_Drawing_Counts.textOffset, 950);

  Save_Drawing_Counts(0);
  ASSERT_EQ(Int_Stacks.depthA, depth + yv::saved_counts::kPushedWords);
  std::vector<int> words(yv::saved_counts::kPushedWords);
  // The block comes back in the order in which it was pushed, so the first word here is the first
  // one saved.
  Pop_Ints(words.data(), yv::saved_counts::kPushedWords);
  EXPECT_EQ(words.front(), 12) << "the output area comes first";
  for (int i = 0; i < yv::saved_counts::kPushedCountWords; ++i)
    ASSERT_EQ(words[1 + i], Drawing_Counts.w[i]) << i;
  const int bands = 1 + yv::saved_counts::kPushedCountWords;
  for (int b = 0; b < 8; ++b) EXPECT_EQ(words[bands + b], 700 + b);
  // Nine words follow the eight bands: the chain node, five highest numbers seen, of which only
  // circle and dimension were set, then the text store's buffer page, fill page and offset.
  const std::vector<int> copy(words.begin() + bands + 8, words.begin() + bands + 8 + 9);
  EXPECT_EQ(copy, (std::vector<int>{77, 31, 0, 0, 0, 35, 2, 3, 950}));
  EXPECT_EQ(words.back(), 77);
  // The fixture does not reset the output area, so the test puts it back itself.
  Select_Output_Area(1);
}

}  // namespace

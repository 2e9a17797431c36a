/*
 * Fills the global placement table with recognisable data and checks what is left after a removal,
 * a new composition or a switch of the own-pen flag. The fixture writes a slot from a number and
 * later compares a slot with the number its data should come from, so moved data can be told from
 * data that stayed. Pen maps go through their own put and get calls. The table outlives a test, so
 * it is reset before and after each one.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/fixed_text.h"
#include "database/pen_maps.h"
#include "database/sub_drawing_table.h"

using namespace yv::composition;

namespace {

std::vector<int> penMap(int k) {
  std::vector<int> m(yv::pen_maps::kPens);
  Get_Sub_Drawing_Pen_Map(k, m.data());
  return m;
}

// With every pen sent to the same number, the map itself tells which placement it belongs to.
std::vector<int> constantMap(int pen) { return std::vector<int>(yv::pen_maps::kPens, pen); }

class SubDrawingTable : public ::testing::Test {
 protected:
  void SetUp() override { resetTable(); }
  void TearDown() override { resetTable(); }
  // Placement k named NAMEk from STOREk.DTA with values k, 10k, 100k and
  // every pen drawn with pen k.
  static void place(int k) {
    // Slots are used from 1. The table's count is not raised here, so a test that needs it sets it
    // after placing. For k = 3 the first record is 39, the placement code 1003, the scale 3 and
    // the offsets 30 and -300.
    Sub_Drawing_Placement& p = Sub_Drawing_Table.placements[k];
    const std::string n = std::to_string(k);
    p.storePath = yv::fixedField("/D/STORE" + n + ".DTA", kPathChars);
    p.name = yv::fixedField("NAME" + n, kNameChars);
    p.firstRecord = 36 + k;
    p.placementCode = 1000 + k % 4;
    p.values[kScale] = k;
    p.values[kOffsetX] = 10.0 * k;
    p.values[kOffsetY] = -100.0 * k;
    p.viewCode = k;
    p.viewName = yv::fixedField("VIEW" + n, kNameChars);
    const std::vector<int> m = constantMap(k);
    Put_Sub_Drawing_Pen_Map(k, m.data());
  }
  // The two numbers differ once a placement has moved: slot 2 with k = 3 asks that slot 2 hold
  // what place(3) wrote, pen map included.
  static void expectPlacementFrom(int slot, int k) {
    const Sub_Drawing_Placement& p = Sub_Drawing_Table.placements[slot];
    const std::string n = std::to_string(k);
    EXPECT_EQ(std::string(yv::trimmedRight(p.storePath)), "/D/STORE" + n + ".DTA") << slot;
    EXPECT_EQ(std::string(yv::trimmedRight(p.name)), "NAME" + n) << slot;
    EXPECT_EQ(p.firstRecord, 36 + k) << slot;
    EXPECT_EQ(p.placementCode, 1000 + k % 4) << slot;
    EXPECT_EQ(p.values[kScale], k) << slot;
    EXPECT_EQ(p.values[kOffsetX], 10.0 * k) << slot;
    EXPECT_EQ(p.values[kOffsetY], -100.0 * k) << slot;
    EXPECT_EQ(p.viewCode, k) << slot;
    EXPECT_EQ(std::string(yv::trimmedRight(p.viewName)), "VIEW" + n) << slot;
    EXPECT_EQ(penMap(slot), constantMap(k)) << slot;
  }
};

TEST_F(SubDrawingTable, RemovingTheSecondOfThreeMovesTheThirdUp) {
  for (int k = 1; k <= 3; ++k) place(k);
  Sub_Drawing_Table.count = 3;
  removePlacement(2);
  ASSERT_EQ(Sub_Drawing_Table.count, 2);
  expectPlacementFrom(1, 1);
  expectPlacementFrom(2, 3);
  // The slot given up is free again: nothing of the old third remains.
  EXPECT_EQ(Sub_Drawing_Table.placements[3].firstRecord, 0);
  EXPECT_EQ(std::string(yv::trimmedRight(Sub_Drawing_Table.placements[3].name)), "");
  // Pen 5 maps to itself again; the constant map of the old third would give 3.
  EXPECT_EQ(penMap(3)[5], 5);
  removePlacement(3);  // not placed: nothing changes
  removePlacement(0);
  EXPECT_EQ(Sub_Drawing_Table.count, 2);
}

TEST_F(SubDrawingTable, ANewCompositionStartsEmptyWithIdentityPens) {
  for (int k = 1; k <= 30; ++k) place(k);
  Sub_Drawing_Table.count = 30;
  startNewComposition();
  EXPECT_EQ(Sub_Drawing_Table.count, 0);
  std::vector<int> identity(yv::pen_maps::kPens);
  for (int p = 0; p < yv::pen_maps::kPens; ++p) identity[p] = p;
  for (int k = 1; k <= 30; ++k) {
    const Sub_Drawing_Placement& p = Sub_Drawing_Table.placements[k];
    EXPECT_EQ(penMap(k), identity) << k;
    EXPECT_EQ(p.firstRecord, 0) << k;
    EXPECT_EQ(p.placementCode, 0) << k;
    EXPECT_EQ(p.viewCode, 0) << k;
    // A cleared scale is 0, not 1.
    EXPECT_EQ(p.values[kScale], 0.0) << k;
    // The store a placement came from is remembered for the next one.
    EXPECT_EQ(std::string(yv::trimmedRight(p.storePath)), "/D/STORE" + std::to_string(k) + ".DTA")
        << k;
  }
}

// The thousand is added or taken away at most once: 1003 stays 1003 when set again, and 2 stays 2
// when cleared. The code beneath may be -1, so 999 already counts as having own pens and clearing
// it gives -1 back; a check for 1000 or more would miss that case.
TEST_F(SubDrawingTable, TheOwnPenFlagIsAThousandOnThePlacementCode) {
  struct Case {
    int code;
    bool own;
    int after;
  };
  const Case cases[] = {
      {0, true, 1000}, {1003, true, 1003}, {1003, false, 3},
      {2, false, 2},   {-1, true, 999},    {999, false, -1},
  };
  for (const Case& c : cases) {
    Sub_Drawing_Table.placements[1].placementCode = c.code;
    setOwnPens(1, c.own);
    EXPECT_EQ(Sub_Drawing_Table.placements[1].placementCode, c.after) << c.code << " " << c.own;
    EXPECT_EQ(hasOwnPens(1), c.own) << c.code;
  }
}

}  // namespace

/*
 * Exercises the tables of a program slot, then three neighbouring stores: groups, pen maps and
 * held drawings. Strings, integers, doubles and codes are written through one call and read
 * through another, while value lists are reached by a handle that is first mapped to a node. The
 * slot tests share the global current slot, which the fixture creates before and frees after each
 * of them.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "database/groups.h"
#include "database/pen_maps.h"
#include "database/program_tables.h"
#include "database/held_drawings.h"
#include "database/tests/fresh_drawing.h"

namespace {

class ProgramTables : public ::testing::Test {
 protected:
  void SetUp() override { Create_Program_Tables(); }
  // The tests index slots[1] directly, so each must give its slot back for the next one to get
  // number 1 again.
  void TearDown() override { Free_Program_Tables(Program_Slot_Tables.currentSlot); }
  std::vector<int> walk(int handle) {
    std::vector<int> out;
    int node = 0, value = 0, found = 1;
    Map_Window_Number(handle, node);
    for (;;) {
      // Each call hands out one value and moves node on; found turns 0 once the list is exhausted.
      Map_Window_Number_Range(node, value, found);
      if (found == 0) break;
      out.push_back(value);
    }
    return out;
  }
};

TEST_F(ProgramTables, NewSlotIsCurrent) {
  EXPECT_EQ(Program_Slot_Tables.currentSlot, 1);
  EXPECT_NE(Program_Slot_Tables.slots[1].cells, nullptr);
}

struct StringCase {
  std::string text;
  int cells;
};
class ProgramStrings : public ProgramTables, public ::testing::WithParamInterface<StringCase> {};
// The cell count is the length divided by 16, rounded up, but at least one: 17 characters take 2
// cells, 40 take 3 and an empty string takes 1. The NUL read back is not part of the length,
// except for the empty string, which reads as length 1 although its stored length is 0.
TEST_P(ProgramStrings, StoredInCellsOfSixteenAndReadWithANul) {
  const std::string& t = GetParam().text;
  const int before = Program_Slot_Tables.slots[1].cellCount;
  Store_Program_String(t, 4, static_cast<int>(t.size()));
  EXPECT_EQ(Program_Slot_Tables.slots[1].cellCount - before, GetParam().cells);
  EXPECT_EQ(Program_String_Length(4), static_cast<int>(t.size()));
  std::string out;
  int length = 0;
  Read_Program_String(out, 4, length);
  if (t.empty()) {
    EXPECT_EQ(length, 1);
    EXPECT_EQ(out, std::string(1, '\0'));
  } else {
    EXPECT_EQ(length, static_cast<int>(t.size()));
    EXPECT_EQ(out, t + std::string(1, '\0'));
  }
}
INSTANTIATE_TEST_SUITE_P(Table, ProgramStrings,
                         ::testing::Values(StringCase{"A", 1}, StringCase{"0123456789ABCDEF", 1},
                                           StringCase{"0123456789ABCDEFG", 2},
                                           StringCase{std::string(40, 'x'), 3}, StringCase{"", 1}));

TEST_F(ProgramTables, ValueListsWalkInOrder) {
  int h = 0, status = 9;
  New_Value_List(h, status);
  EXPECT_EQ(status, 0);
  for (int v : {7, 8, 9}) Append_List_Value(v, h);
  EXPECT_EQ(walk(h), (std::vector<int>{7, 8, 9}));
  // Starts nonzero to show that an unknown handle sets the head to 0 and does not leave it alone.
  int head = 5;
  Map_Window_Number(h + 1, head);  // above the next-handle counter
  EXPECT_EQ(head, 0);
}

TEST_F(ProgramTables, FreedHandleIsReusedWithAFreshList) {
  int h = 0, status = 0;
  New_Value_List(h, status);
  for (int v : {1, 2, 3}) Append_List_Value(v, h);
  Free_Value_List(h);
  // Freeing twice must enter the handle in the free list once, or two later lists could be given
  // the same handle.
  Free_Value_List(h);
  EXPECT_EQ(Program_Slot_Tables.slots[1].freeCount, 1);
  int again = 0;
  New_Value_List(again, status);
  EXPECT_EQ(again, h);
  Append_List_Value(42, again);
  EXPECT_EQ(walk(again), (std::vector<int>{42}));
  int node = 0, value = 0, found = 0;
  Map_Window_Number(again, node);
  Next_List_Value(again, node, value, found);
  EXPECT_EQ(found, 1);
  EXPECT_EQ(value, 42);
}

TEST_F(ProgramTables, CellsHoldIntegersAndDoubles) {
  Put_Cell_Int(3, 7);
  EXPECT_EQ(Get_Cell_Int(3), 7);
  // The same eight bytes seen as a double: the integer sits in the second 32-bit word and the
  // first is zero.
  const double asPair = Get_Cell_Real(3);
  std::int32_t words[2];
  std::memcpy(words, &asPair, 8);
  EXPECT_EQ(words[0], 0);
  EXPECT_EQ(words[1], 7);
  Fill_Cells_Real(10, 2.5, 5);
  // The last argument is a count: the doubles fill cells 10 to 14 and the integers then replace 10
  // and 11, so cell 14 still holds 2.5 for the pop.
  Fill_Cells_Int(10, 0, 2);
  EXPECT_EQ(Get_Cell_Int(11), 0);
  int i = 14;
  EXPECT_EQ(Pop_Cell_Real(i), 2.5);
  EXPECT_EQ(i, 13);
  Put_Code(5, 12, -3);
  int operand = 0;
  EXPECT_EQ(Get_Code(5, operand), 12);
  EXPECT_EQ(operand, -3);
}

class Groups : public yv::test::FreshDrawing {};

TEST_F(Groups, NewGroupStartsWithHighLowsAndEmptyExtents) {
  Load_Group(5);
  EXPECT_EQ(Current.group.rec.w[yv::group::kLowPoint], 3200000);
  EXPECT_EQ(Current.group.rec.w[yv::group::kLowSymbol], 3200000);
  EXPECT_EQ(Current.group.rec.dbl(yv::group::kExtents2D), -1e14);
  Current.group.rec.w[yv::group::kHighPoint] = 17;
  Put_Group(5);
  // Loading another group replaces the working record, so the values checked next come from the
  // store and not from what was left in Current.
  Load_Group(6);
  Load_Group(5);
  EXPECT_EQ(Current.group.rec.w[yv::group::kHighPoint], 17);
  EXPECT_EQ(Current.group.rec.w[yv::group::kLowPoint], 3200000);
  Put_Group_Name(5, "DOORS");
  std::string name;
  Get_Group_Name(name, 5);
  // Names come back padded with blanks to eight characters.
  EXPECT_EQ(name, "DOORS   ");
}

TEST(PenMaps, MinusOneIsStoredAs255) {
  int map[64];
  for (int p = 0; p < 64; ++p) map[p] = p;
  map[3] = -1;
  Put_Sub_Drawing_Pen_Map(7, map);
  EXPECT_EQ(Sub_Drawing_Pen_Maps.rows[7][3], 255);
  int back[64] = {};
  Get_Sub_Drawing_Pen_Map(7, back);
  EXPECT_EQ(back[3], -1);
  EXPECT_EQ(back[63], 63);
}

TEST(HeldDrawings, ReleaseZeroRebuildsAnEmptyList) {
  // Gives the test an empty list to write into, whatever was held before.
  Release_Held_Drawing(0);
  Held_Drawing_Entry e{};
  Store_Handle s = nullptr;
  int status = 0;
  Create_Store(s, 8, 512, status);
  Set_Held_Entry_Store(e, yv::held::kDisplayListWord, s);
  e.w[yv::held::kReservedWord] = 4;
  Put_Store_Record(Held_Drawings.list, 1, e.w);
  // The record was put straight into the list, so the count has to be set by hand.
  Held_Drawings.count = 1;
  Release_Held_Drawing(1);
  Held_Drawing_Entry back{};
  Get_Store_Record(Held_Drawings.list, 1, back.w);
  EXPECT_EQ(back.w[yv::held::kReservedWord], 0);
  EXPECT_EQ(Held_Entry_Store(back, yv::held::kDisplayListWord), nullptr);
  Release_Held_Drawing(0);
  EXPECT_EQ(Held_Drawings.count, 0);
  EXPECT_NE(Held_Drawings.list, nullptr);
}

}  // namespace

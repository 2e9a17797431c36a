/*
 * Tests the attribute records, the work arrays and the coding of selection entries by writing
 * values and reading them back. Each attribute class has its own band of head records, found by
 * calculation, while overflow records are handed out by the counter NGA_Index.nextFree. The tests
 * pin the borders of these bands, where an error would let one record overwrite another.
 */
#include <gtest/gtest.h>

#include "attributes/nga.h"
#include "database/nga_record.h"
#include "database/nga_store.h"
#include "database/selection_entries.h"
#include "database/tests/fresh_drawing.h"
#include "database/work_arrays.h"

namespace {

using yv::test::FreshDrawing;

class AuxStores : public FreshDrawing {};

TEST_F(AuxStores, AttributeHeadsAndOverflowRecordsNeverMeet) {
  // Class 7 ends at record 90000000, so the first head of class 8 is the next one.
  const int head8 = Nga_Head_Record(8, 1);
  EXPECT_EQ(head8, 90000001);
  int record = 0, failed = 1;
  Take_Nga_Record(record, failed);
  EXPECT_EQ(failed, 0);
  // The first overflow record lies beyond the last class 8 head, so the two kinds cannot share a
  // record.
  EXPECT_GT(record, Nga_Head_Record(8, yv::nga::kClass8Heads));
  Put_Nga_Record(head8, 5, 6, record);
  Put_Nga_Record(record, 7, 8, 0);
  int code = 0, value = 0, next = 0;
  Get_Nga_Record(head8, code, value, next);
  EXPECT_EQ(code, 5);
  EXPECT_EQ(next, record);
  Get_Nga_Record(record + 1, code, value, next);  // the counter's record reads zeros
  EXPECT_EQ(code, 0);
  // One number past the end of the class gives 0, not a record of the overflow band.
  EXPECT_EQ(Nga_Head_Record(8, yv::nga::kClass8Heads + 1), 0);
}

TEST_F(AuxStores, NextFreeCounterIsCheckedAgainstItsBand) {
  // Leaves one record to take: kLastRecord itself is not handed out, and a failed take leaves the
  // counter where it stands.
  NGA_Index.nextFree = yv::nga::kLastRecord - 1;
  int record = 0, failed = 0;
  Take_Nga_Record(record, failed);
  EXPECT_EQ(failed, 0);
  EXPECT_EQ(record, yv::nga::kLastRecord - 1);
  Take_Nga_Record(record, failed);
  EXPECT_EQ(failed, 1);
  EXPECT_EQ(record, 0);
  EXPECT_EQ(NGA_Index.nextFree, yv::nga::kLastRecord);
}

struct HeadCase {
  int cls, n, record;
};
class AttributeHeads : public AuxStores, public ::testing::WithParamInterface<HeadCase> {};
TEST_P(AttributeHeads, BasePlusNumberMinusOne) {
  EXPECT_EQ(Nga_Head_Record(GetParam().cls, GetParam().n), GetParam().record);
}
// Class 2 starts at 30000001, right after the 30000000 heads of class 1. Number 10000001 is too
// high for class 2 and class 0 has no heads, so both give 0.
INSTANTIATE_TEST_SUITE_P(Table, AttributeHeads,
                         ::testing::Values(HeadCase{1, 1, 1}, HeadCase{1, 30000000, 30000000},
                                           HeadCase{2, 1, 30000001},
                                           HeadCase{7, 10000000, 90000000},
                                           HeadCase{2, 10000001, 0}, HeadCase{0, 1, 0}));

TEST_F(AuxStores, ClearedAttributeHeadReadsZero) {
  const int head[3] = {10005, 3, 0};
  Put_NGA_Head(4, 9, head);
  int code = 0, value = 0, next = 0;
  Get_Nga_Record(Nga_Head_Record(4, 9), code, value, next);
  EXPECT_EQ(code, 10005);
  // A null head clears the record.
  Put_NGA_Head(4, 9, nullptr);
  Get_Nga_Record(Nga_Head_Record(4, 9), code, value, next);
  EXPECT_EQ(code, 0);
}

// The same index is used in several arrays, so two that shared storage would show each other's
// values.
TEST_F(AuxStores, WorkArraysAreSeparate) {
  Set_Work_Int_1(40000, 3);
  Set_Work_Int_7(40000, 9);
  Set_Old_Symbol_Number(5, 2);
  EXPECT_EQ(Get_Work_Int_1(40000), 3);
  EXPECT_EQ(Get_Work_Int_7(40000), 9);
  EXPECT_EQ(Get_Work_Int_2(40000), 0);
  EXPECT_EQ(Get_Old_Symbol_Number(5), 2);
  EXPECT_EQ(Get_List_Int(5), 0);
}

// Shared point entries keep their flag apart from the point number.
struct EntryCase {
  int p;
  bool shared;
};
class SelectionEntries : public ::testing::TestWithParam<EntryCase> {};
TEST_P(SelectionEntries, PointAndSharedFlagRoundTrip) {
  const int e = yv::selectionPointEntry(GetParam().p, GetParam().shared);
  EXPECT_TRUE(yv::isSelectionPointEntry(e));
  EXPECT_EQ(yv::selectionEntryPoint(e), GetParam().p);
  EXPECT_EQ(yv::selectionEntryShared(e), GetParam().shared);
}
INSTANTIATE_TEST_SUITE_P(
    Table, SelectionEntries,
    ::testing::Values(EntryCase{1, false}, EntryCase{1, true}, EntryCase{4999999, true},
                      EntryCase{5000001, false},  // the old encoding read this as shared point 1
                      EntryCase{6000000, false}, EntryCase{30000000, true}));

TEST(SelectionEntriesLegacy, OldSharedEntriesConvert) {
  // The old form of shared point 1234 is -5001234. A small negative entry such as -77 lies outside
  // that form and passes unchanged.
  const int old = -(1234 + 5000000);
  const int e = yv::selectionEntryFromLegacy(old);
  EXPECT_EQ(yv::selectionEntryPoint(e), 1234);
  EXPECT_TRUE(yv::selectionEntryShared(e));
  EXPECT_EQ(yv::selectionEntryFromLegacy(-77), -77);
}

}  // namespace

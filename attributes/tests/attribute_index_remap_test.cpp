// The index half of a packed attribute word renumbered through the index
// translation table: only for classes 9 to 17, indexes below 1 cleared,
// numbers 1 to 29999 taken from the table, 30000 and above kept, the low
// half never touched.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "attributes/nga_copy.h"
#include "database/tests/fresh_drawing.h"
#include "database/utilities.h"
#include "database/work_arrays.h"

namespace {

struct RemapCase {
  const char* name;
  int cls;
  int index;  // the high half of the word
  int want;   // the high half afterwards
};

class AttributeIndexRemap : public yv::test::FreshDrawing,
                            public ::testing::WithParamInterface<RemapCase> {
 protected:
  void SetUp() override {
    FreshDrawing::SetUp();
    // Symbol 5 became 2; 7 is a duplicate kept as 3; 9 was not written.
    Set_Work_Int_6(5, 2);
    Set_Work_Int_6(7, -3);
    Set_Work_Int_6(9, 0);
    Set_Work_Int_6(29999, 4);
  }
};

constexpr int kLow = 0x1234;  // pen and style of the low half

TEST_P(AttributeIndexRemap, RenumbersTheIndexHalfOnly) {
  const RemapCase& c = GetParam();
  int word = 0;
  Join_Halves_2(word, kLow, c.index);
  Remap_Attribute_Index(word, c.cls);
  int low = 0, high = 0;
  Split_Halves_Unsigned(word, low, high);
  EXPECT_EQ(low, kLow);
  EXPECT_EQ(high, c.want);
}

INSTANTIATE_TEST_SUITE_P(Classes, AttributeIndexRemap,
                         ::testing::Values(RemapCase{"ClassNineRenumbered", 9, 5, 2},
                                           RemapCase{"ClassSeventeenRenumbered", 17, 5, 2},
                                           RemapCase{"ClassEightLeftAlone", 8, 5, 5},
                                           RemapCase{"ClassEighteenLeftAlone", 18, 5, 5},
                                           RemapCase{"ClassZeroLeftAlone", 0, 5, 5},
                                           RemapCase{"NoIndexStaysZero", 12, 0, 0},
                                           RemapCase{"DuplicateTakesTheKeptNumber", 12, 7, 3},
                                           RemapCase{"SymbolNotWrittenLosesItsIndex", 12, 9, 0},
                                           RemapCase{"LastNumberedIndex", 12, 29999, 4},
                                           RemapCase{"FixedIndexKept", 12, 30000, 30000},
                                           RemapCase{"TopIndexKept", 12, 65535, 65535}),
                         [](const ::testing::TestParamInfo<RemapCase>& i) {
                           return std::string(i.param.name);
                         });

}  // namespace

// The engine reset frees every record store and puts the store records back
// to their start values.
#include <gtest/gtest.h>

#include "base/engine_reset.h"
#include "database/drawing_stores.h"
#include "database/journal.h"
#include "database/nga_store.h"
#include "database/paged_store.h"
#include "database/records.h"

namespace {

TEST(EngineResetStores, EveryStoreIsFreedAndItsHandleCleared) {
  Recreate_Drawing_Stores();
  Recreate_Entity_Stores();
  // The stores must exist and take up memory first, or the checks after the reset would pass
  // without anything having been freed.
  ASSERT_NE(Stores.circles, nullptr);
  ASSERT_GT(yv::storeBytesInUse(), 0);
  yv::resetEngineState();
  EXPECT_EQ(yv::storeBytesInUse(), 0);
  EXPECT_EQ(Stores.circles, nullptr);
  EXPECT_EQ(Stores.ngaBands[1], nullptr);
}

TEST(EngineResetStores, AnAllocationLimitEndsWithTheTestThatSetIt) {
  yv::setStoreAllocationBudget(0);
  yv::resetEngineState();
  Store_Handle h = nullptr;
  // The status starts at 9, so the 0 expected below must have been written by Create_Store, with
  // the budget of zero lifted by the reset.
  int status = 9;
  Create_Store(h, 4, 16, status);
  EXPECT_EQ(status, 0);
  Free_Store(h);
}

TEST(EngineResetStores, RecordsWithStartValuesOfTheirOwnGetThemBack) {
  // Copies taken before the changes serve as the expected values. These records do not start as
  // all zeros, so clearing them would not be enough: base[3] has to return to 40000001.
  const NGA_Index_Record start = NGA_Index;
  const Journal_Pending_Record journal = Journal;
  NGA_Index.nextFree = 12345;
  NGA_Index.base[3] = 0;
  Journal.sequence = journal.sequence + 40;
  yv::resetEngineState();
  EXPECT_EQ(NGA_Index.nextFree, start.nextFree);
  EXPECT_EQ(NGA_Index.base[3], 40000001);
  EXPECT_EQ(Journal.sequence, journal.sequence);
}

}  // namespace

/*
 * Exercises the paged record store through its free functions: a handle is created for a record
 * size and a wanted page length, records are put and got by number, and the handle is freed at the
 * end. The first tests check how the wanted length becomes a shift, a mask and a page size. The
 * next ones check that reads past the allocated pages give zeros, while a write allocates the
 * pages up to its record. The failure tests limit the allocations or use a huge record number, and
 * run writes that must end the program in a death-test child process.
 */
#include <gtest/gtest.h>

#include "bridge/startup_services.h"

#include <cstdint>
#include <cstdlib>
#include <vector>

#include "database/paged_store.h"

namespace {

// The first two fields go into Create_Store and the other three are what the handle must hold. For
// 4-byte records and 100 requested, the page gets 128 records, so the shift is 7, the mask 127 and
// the page 512 bytes.
struct Geometry {
  int recordSize, requested, perPage, shift, pageBytes;
};

class StoreGeometry : public ::testing::TestWithParam<Geometry> {};

TEST_P(StoreGeometry, RoundsRecordsPerPageToPowersOfTwo) {
  const Geometry g = GetParam();
  Store_Handle h = nullptr;
  int status = -1;
  Create_Store(h, g.recordSize, g.requested, status);
  ASSERT_EQ(status, 0);
  ASSERT_NE(h, nullptr);
  EXPECT_EQ(h->indexShift, g.shift);
  EXPECT_EQ(h->indexMask, g.perPage - 1);
  EXPECT_EQ(h->pageBytes, g.pageBytes);
  EXPECT_EQ(h->pageCount, 0);
  Free_Store(h);
  EXPECT_EQ(h, nullptr);
}

// Requests that are already powers of two stay as they are, while 100 becomes 128 and 3 becomes 4.
// One record per page is the lower edge, with shift 0 and mask 0. The rows with 4096-byte pages
// show that this size itself is still accepted.
INSTANTIATE_TEST_SUITE_P(
    Table, StoreGeometry,
    ::testing::Values(Geometry{104, 32, 32, 5, 3328}, Geometry{240, 16, 16, 4, 3840},
                      Geometry{164, 16, 16, 4, 2624}, Geometry{8, 512, 512, 9, 4096},
                      Geometry{4, 1024, 1024, 10, 4096}, Geometry{4, 100, 128, 7, 512},
                      Geometry{32, 3, 4, 2, 128}, Geometry{1, 1, 1, 0, 1},
                      Geometry{12, 256, 256, 8, 3072}));

TEST(StoreGeometryDeath, PageOver4096BytesEndsTheProgram) {
  EXPECT_EXIT(
      {
        Store_Handle h = nullptr;
        int status = 0;
        Create_Store(h, 100, 50, status);  // 64 x 100 = 6400 bytes
      },
      ::testing::ExitedWithCode(1), "");
}

TEST(PagedStore, ReadsBeyondTheEndGiveZerosAndAllocateNothing) {
  Store_Handle h = nullptr;
  int status = 0;
  Create_Store(h, 104, 32, status);
  // The buffer starts non-zero, so the zeros checked below must have been written by the read.
  std::vector<unsigned char> rec(104, 0xAB);
  Get_Store_Record(h, 5000, rec.data());
  EXPECT_EQ(std::vector<unsigned char>(104, 0), rec);
  EXPECT_EQ(h->pageCount, 0);
  Free_Store(h);
}

TEST(PagedStore, WriteAllocatesEveryMissingPageZeroFilled) {
  Store_Handle h = nullptr;
  int status = 0;
  Create_Store(h, 104, 32, status);
  std::vector<unsigned char> rec(104, 7), out(104, 0xAB);
  Put_Store_Record(h, 5000, rec.data());
  EXPECT_EQ(h->pageCount, 157);  // pages 0 .. 5000 >> 5
  // Records 4992 to 5023 share page 156, so 4999 lies in the page that the write just allocated
  // and shows its zero fill, not the answer for a missing page.
  Get_Store_Record(h, 4999, out.data());
  EXPECT_EQ(std::vector<unsigned char>(104, 0), out);
  Get_Store_Record(h, 5000, out.data());
  EXPECT_EQ(rec, out);
  Free_Store(h);
}

TEST(PagedStore, FreeOfNullHandleDoesNothing) {
  Store_Handle h = nullptr;
  Free_Store(h);
  EXPECT_EQ(h, nullptr);
}

TEST(PagedStore, FixedFamiliesRoundTrip) {
  Store_Handle ints = nullptr, pairs = nullptr, recs = nullptr;
  int status = 0;
  Create_Store(ints, 4, 1024, status);
  Create_Store(pairs, 8, 512, status);
  Create_Store(recs, 32, 128, status);
  Put_Store_Int(ints, 3000, -17);
  EXPECT_EQ(Get_Store_Int(ints, 3000), -17);
  int v = 5;
  Get_Store_Int_To(ints, 2999, v);
  EXPECT_EQ(v, 0);
  // Record 1048576 would lie in page 1024, far past the few pages the write to 3000 allocated.
  EXPECT_EQ(Get_Store_Int(ints, 1 << 20), 0);
  const std::int32_t pair[2] = {11, -22};
  Put_Store_Pair(pairs, 700, pair);
  std::int32_t back[2] = {0, 0};
  Get_Store_Pair(pairs, 700, back);
  EXPECT_EQ(back[0], 11);
  EXPECT_EQ(back[1], -22);
  // The overload for a double uses the same 8-byte record as a pair of integers.
  Put_Store_Pair(pairs, 701, 2.5);
  EXPECT_DOUBLE_EQ(Get_Store_Double(pairs, 701), 2.5);
  EXPECT_DOUBLE_EQ(Get_Store_Double(pairs, 900000), 0.0);
  const double r[4] = {1, 2, 3, 4};
  double rb[4] = {9, 9, 9, 9};
  Put_Rec32(recs, 130, r);
  Get_Rec32(recs, 130, rb);
  EXPECT_EQ(rb[2], 3.0);
  Get_Rec32(recs, 129, rb);
  EXPECT_EQ(rb[0], 0.0);
  Free_Store(ints);
  Free_Store(pairs);
  Free_Store(recs);
}

// A write that cannot get its page or its page table is reported and ends
// the program; it is never dropped silently.
enum class Family { Generic, Int, Pair, Rec32 };
struct FailingWrite {
  Family family;
  long budget;  // allocations allowed before the failure
};

class StoreWriteFailure : public ::testing::TestWithParam<FailingWrite> {};

void writeWithBudget(FailingWrite f) {
  Store_Handle h = nullptr;
  int status = 0;
  const int size = f.family == Family::Generic ? 104
                   : f.family == Family::Int   ? 4
                   : f.family == Family::Pair  ? 8
                                               : 32;
  // The fixed families fill a 4096-byte page: 1024 integers, 512 pairs or 128 records of 32 bytes.
  const int per = f.family == Family::Generic ? 32 : 4096 / size;
  Create_Store(h, size, per, status);
  // Set only after Create_Store, which draws on the same budget and would otherwise fail first.
  yv::setStoreAllocationBudget(f.budget);
  std::int32_t data[26] = {};
  data[0] = 1;
  switch (f.family) {
    case Family::Generic: Put_Store_Record(h, 5000, data); break;
    case Family::Int: Put_Store_Int(h, 5000, 1); break;
    case Family::Pair: Put_Store_Pair(h, 5000, data); break;
    case Family::Rec32: Put_Rec32(h, 5000, data); break;
  }
  std::exit(3);  // not reached: the write must not return
}

TEST_P(StoreWriteFailure, IsReportedNotDropped) {
  EXPECT_EXIT(writeWithBudget(GetParam()), ::testing::ExitedWithCode(yv::kExitFatalStop),
              "Fatal_Store_Error 1");
}

// A budget of 0 fails the first allocation of the write, the larger ones fail it part of the way.
// Integer record 5000 needs pages 0 to 4, and Rec32 record 5000 needs pages 0 to 39, so budgets of
// 2 and 3 cannot be enough.
INSTANTIATE_TEST_SUITE_P(
    Table, StoreWriteFailure,
    ::testing::Values(FailingWrite{Family::Generic, 0}, FailingWrite{Family::Generic, 1},
                      FailingWrite{Family::Int, 0}, FailingWrite{Family::Int, 2},
                      FailingWrite{Family::Pair, 0}, FailingWrite{Family::Rec32, 3}));

TEST(StoreCreateFailure, GivesStatus1AndNullHandle) {
  yv::setStoreAllocationBudget(0);
  Store_Handle h = nullptr;
  int status = 0;
  Create_Store(h, 8, 512, status);
  // The budget outlives the handle, so it is put back before the checks and later tests in this
  // process can allocate again.
  yv::setStoreAllocationBudget(-1);
  EXPECT_EQ(status, 1);
  EXPECT_EQ(h, nullptr);
}

void growPairStorePastItsBound() {
  Store_Handle h = nullptr;
  int status = 0;
  Create_Store(h, 8, 512, status);
  const std::int32_t pair[2] = {1, 1};
  // No budget is set here, so it is the record number that must stop the write.
  Put_Store_Pair(h, 100000001, pair);
  std::exit(3);
}

TEST(PairStoreDeath, GrowthBeyondItsBoundEndsTheProgram) {
  EXPECT_EXIT(growPairStorePastItsBound(), ::testing::ExitedWithCode(yv::kExitFatalStop),
              "Fatal_Store_Error 1");
}

}  // namespace

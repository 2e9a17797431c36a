/*
 * Writes points and reads them back on both sides of the split between a fixed array for low
 * numbers and a paged store for the rest, with a store created before each test so that page
 * counts start at zero.
 */
#include <gtest/gtest.h>

#include "database/point_store.h"
#include "database/records.h"

namespace {

class PointStore : public ::testing::Test {
 protected:
  void SetUp() override { Create_Point_Store(32, 128); }
};

struct Boundary {
  int n;
  bool inFixedArray;
  int pagesAfterWrite;  // pages of the point store after writing only n
};

class PointBoundary : public PointStore, public ::testing::WithParamInterface<Boundary> {};

TEST_P(PointBoundary, FixedArrayThenPagedStore) {
  const Boundary b = GetParam();
  Put_Point_Xyz(b.n, 1.5, -2.5, 3.5);
  double x = 0, y = 0, z = 0;
  Get_Point_Xyz(b.n, x, y, z);
  EXPECT_EQ(x, 1.5);
  EXPECT_EQ(y, -2.5);
  EXPECT_EQ(z, 3.5);
  EXPECT_EQ(Point_Data.store->pageCount, b.pagesAfterWrite);
  if (b.inFixedArray) { EXPECT_EQ(Point_Data.fixed[b.n].y, -2.5); }
}

// Past the array, point n is record n - 2730, so 2857 is record 127 and 2858 is record 128, which
// needs a second page. Writing 2858 alone gives a count of 2 because page 0 is counted too.
INSTANTIATE_TEST_SUITE_P(Table, PointBoundary,
                         ::testing::Values(Boundary{1, true, 0}, Boundary{2729, true, 0},
                                           Boundary{2730, false, 1},  // record 0
                                           Boundary{2857, false, 1},  // last record of page 0
                                           Boundary{2858, false, 2}   // first record of page 1
                                           ));

TEST_F(PointStore, UnwrittenPointsReadAsZero) {
  double xyz[3] = {7, 7, 7};
  // The sevens prove that the read overwrites its output even where no page exists.
  Get_Point_Xyz3(100000, xyz);
  EXPECT_EQ(xyz[0], 0.0);
  EXPECT_EQ(xyz[1], 0.0);
  EXPECT_EQ(xyz[2], 0.0);
  EXPECT_EQ(Point_Data.store->pageCount, 0);
}

TEST_F(PointStore, ThreeDoubleFormRoundTrips) {
  const double in[3] = {4, 5, 6};
  double out[3] = {0, 0, 0};
  Put_Point_Xyz3(3000, in);
  Get_Point_Xyz3(3000, out);
  EXPECT_EQ(out[2], 6.0);
}

}  // namespace

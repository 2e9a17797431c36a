// The import's point store: a point on one stored shortly before reuses
// it; the search looks back as far as the double-point check allows.
#include "exchange/dxf_point_store.h"

#include <gtest/gtest.h>

#include "exchange/import_settings.h"
#include "exchange/tests/import_drawing_fixture.h"
#include "shell/engine_start.h"

namespace {

class DxfPointStore : public yv::test::ImportDrawingTest {
 protected:
  static int store(double x, double y, double z) {
    const double p[3] = {x, y, z};
    int n = 0, status = 0;
    Dxf_Store_Points(p, &n, 1, status, 100);
    EXPECT_EQ(status, 0);
    return n;
  }
};

TEST_F(DxfPointStore, APointWithinTheToleranceInEachAxisIsReused) {
  const struct {
    double dx, dy, dz;
    bool reused;
  } cases[] = {{0, 0, 0, true},
               {0.004, -0.004, 0.004, true},
               {0.0049, 0, 0, true},
               {0.006, 0, 0, false},
               {0, -0.006, 0, false},
               {0, 0, 0.006, false},
               {0.004, 0.004, 0.0051, false}};
  for (const auto& c : cases) {
    yv::test::clearDrawingForFiles();
    ASSERT_EQ(store(10, 20, 0), 1);
    const int n = store(10 + c.dx, 20 + c.dy, c.dz);
    EXPECT_EQ(n, c.reused ? 1 : 2) << c.dx << "," << c.dy << "," << c.dz;
    EXPECT_EQ(highest(yv::kPointClass), c.reused ? 1 : 2);
  }
}

TEST_F(DxfPointStore, TheLowestCoincidentNumberWinsAndPointsKeepTheirPlace) {
  store(0, 0, 0);
  store(0.006, 0, 0);  // its own point, within the tolerance of the next
  const int n = store(0.003, 0, 0);
  EXPECT_EQ(n, 1);
  const auto p = point(2);
  EXPECT_DOUBLE_EQ(p[0], 0.006);
}

TEST_F(DxfPointStore, TheSearchReachesBackTwoThousandPointsWithTheCheckOn) {
  const struct {
    int check, zk4f, reach, last, start;
  } cases[] = {{1, 0, 100, 5000, 3000}, {1, 0, 100, 1500, 1},   {1, 1, 100, 5000, 1},
               {0, 0, 100, 5000, 4900}, {0, 0, 10, 5000, 4900}, {0, 0, 700, 5000, 4300}};
  for (const auto& c : cases) {
    Dxf_Import_Settings.checkDoublePoints = c.check;
    Misc_Options.ZK4F = c.zk4f;
    Drawing_Counts.highest(yv::kPointClass) = c.last;
    EXPECT_EQ(yv::dxfPointSearchStart(c.reach), c.start) << c.check << c.zk4f << " " << c.reach;
  }
}

TEST_F(DxfPointStore, APointOutsideTheWindowIsStoredAgain) {
  const int first = store(1, 1, 0);
  for (int i = 1; i <= 2100; ++i) store(100 + i, 0, 0);
  EXPECT_NE(store(1, 1, 0), first) << "point 1 lies before the 2000 points looked at";
  const int recent = store(2200, 0, 0);
  EXPECT_EQ(store(2200.001, 0, 0), recent);
}

// Points on either side of a cell edge of the index (cells of 64 times the
// tolerance), found again after thousands more points were indexed: the
// lowest match over the cells the box touches wins.
TEST_F(DxfPointStore, TheLowestMatchWinsAcrossCellEdgesInALargeStore) {
  Dxf_Import_Settings.checkDoublePoints = 1;
  Misc_Options.ZK4F = 1;  // the whole store is searched
  const double edge = 64 * 0.005;
  const int low = store(edge + 0.003, 1, 0);
  const int high = store(edge - 0.003, 1, 0);
  ASSERT_NE(low, high);
  EXPECT_EQ(store(edge - 0.0005, 1, 0), low);
  for (int i = 1; i <= 5000; ++i) store(0.5 * i, 7, 0);
  EXPECT_EQ(store(edge - 0.0005, 1, 0), low);
  EXPECT_EQ(store(edge - 0.006, 1, 0), high);
  EXPECT_EQ(store(0.5 * 17 + 0.004, 7, 0.004), low + 18);
  Misc_Options.ZK4F = 0;
}

TEST_F(DxfPointStore, AnEmptiedDrawingIsSearchedAfresh) {
  store(5, 5, 0);
  yv::test::clearDrawingForFiles();
  const int n = store(5, 5, 0);
  EXPECT_EQ(n, 1);
  EXPECT_EQ(highest(yv::kPointClass), 1);
}

}  // namespace

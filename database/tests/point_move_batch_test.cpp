// Moving many points through movePointRecords leaves what Move_Point_Record
// of each point in turn leaves: the records bit for bit, the model extents,
// the out-of-limits switch, the 3D mark, the journal file's bytes and the
// point index's answers. The points lie in the fixed array, across pages of
// the point store and on a page not made yet; their new places include -0,
// NaN, infinities, heights off the drawing plane and places beyond the model
// limit; the journal is on or off, the extents frozen, the model window on.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include "database/extents.h"
#include "database/journal.h"
#include "database/point_index.h"
#include "database/point_move_batch.h"
#include "database/point_operations.h"
#include "database/point_store.h"
#include "database/records.h"
#include "database/tests/journal_fixture.h"
#include "database/tests/journal_records.h"
#include "display/draw_switches.h"
#include "geometry/view_records.h"

namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kLimit = 1e6;
// Points 1 .. kStored: the fixed array and the first three pages of the
// point store, the last page partly written; kAlone lies on a page never
// written, which its move makes for the points after it.
constexpr int kStored = yv::kFixedPointLast + 300;
constexpr int kAlone = yv::kFixedPointLast + 800;
constexpr int kLast = kAlone + 20;

bool picked(int p) { return (p <= kStored + 40 && p % 5 != 0) || (p >= kAlone && p <= kAlone + 3); }

struct Setting {
  const char* name;
  bool journal, frozen, window, index;
  bool beyond;  // some new places lie beyond the model limit
};
void PrintTo(const Setting& s, std::ostream* os) { *os << s.name; }

// The new place of point p at (x, y, z): a translation, and for some points
// a value that takes another way through the move or the extents.
void place(const Setting& s, int p, double x, double y, double z, double& tx, double& ty,
           double& tz) {
  tx = x + 10.0, ty = y - 5.0, tz = z;
  if (p % 97 == 0) tx = -0.0, ty = 0.0, tz = -0.0;
  if (p % 89 == 0) tx = kNaN;
  if (p % 73 == 0) tz = 3e-6;  // flat: stored as 0
  if (p % 71 == 0) tz = -2e-5;
  if (p % 61 == 0) ty = kNaN, tz = -kLimit;
  if (p >= kAlone) tx = -1000.0 - (kLast - p);  // kAlone the farthest
  if (!s.beyond) return;
  if (p % 83 == 0) ty = kInf;
  if (p % 79 == 0) tx = -2 * kLimit;
  if (p % 67 == 0) ty = -kInf, tz = kNaN;
  if (p == yv::kFixedPointLast) tx = 1e300;
}

struct Outcome {
  std::vector<std::array<unsigned char, yv::kRec32Bytes>> records;
  std::array<double, 6> extents{};
  int outOfLimits = 0, drawing3D = 0, sequence = 0;
  std::vector<unsigned char> journal;
  std::vector<int> indexed;
};

class PointMoveBatch : public yv::test::FreshJournal,
                       public ::testing::WithParamInterface<Setting> {
 protected:
  void TearDown() override {
    Draw_Switches.frozen = Draw_Switches.outOfLimits = 0;
    yv::resetModelWindow();
    Journal.off = 0;
    FreshJournal::TearDown();
  }

  // A fresh drawing of the stored points in the setting, its own journal
  // file open and an undo step begun.
  void prepare(const Setting& s, const std::string& file) {
    yv::test::clearDrawingState();
    Close_Unit(yv::journal::kUnit);
    // The file's first records carry the pending words as they stand.
    std::memset(Journal.pending, 0, sizeof Journal.pending);
    ASSERT_EQ(yv::journal::openAt((dir_ / file).string()), 0);
    Journal.off = s.journal ? 0 : 1;
    // The point store's records carry a fourth double, which a move makes 0.
    for (int p = 1; p <= kStored; ++p) {
      const double record[4] = {0.5 * p, -0.25 * p, p % 3 == 0 ? 1.5 : 0, 7.0};
      if (p <= yv::kFixedPointLast)
        Put_Point_Xyz(p, record[0], record[1], record[2]);
      else
        Put_Rec32(Point_Data.store, p - yv::kFixedPoints, record);
    }
    Drawing_Counts.setReal(yv::counts::kRealModelLimit, kLimit);
    Draw_Switches.frozen = 0;
    Draw_Switches.outOfLimits = 0;
    yv::resetModelWindow();
    Reset_Model_Extents();
    Extend_Model_Extents(3, 4, 5);
    if (s.window) {
      Drawing_Counts.w[yv::counts::kModelWindowOn] = 1;
      Drawing_Counts.setWindow(0, 0, 1000);
    }
    Draw_Switches.frozen = s.frozen ? 1 : 0;
    if (s.index) {
      std::vector<int> all;
      yv::point_index::pointsInBox(-1e9, -1e9, 1e9, 1e9, 1, kLast, all);
      ASSERT_TRUE(yv::point_index::isBuilt());
    }
    View3D_State.drawing3D = 0;
    Journal_Step(0);
    const unsigned char* aloneRecord =
        yv::paged::existingSlot<yv::kRec32Shift, yv::kRec32Mask, yv::kRec32Bytes>(
            Point_Data.store, kAlone - yv::kFixedPoints);
    ASSERT_EQ(aloneRecord, nullptr);
  }

  Outcome outcome(const std::string& file) {
    Outcome o;
    for (int p = 1; p <= kLast; ++p) {
      std::array<unsigned char, yv::kRec32Bytes> r{};
      if (p <= yv::kFixedPointLast)
        std::memcpy(r.data(), &Point_Data.fixed[p], sizeof(Point_Record));
      else
        Get_Rec32(Point_Data.store, p - yv::kFixedPoints, r.data());
      o.records.push_back(r);
    }
    Draw_Switches.frozen = 0;
    yv::getModelExtents(o.extents.data());
    o.outOfLimits = Draw_Switches.outOfLimits;
    o.drawing3D = View3D_State.drawing3D;
    o.sequence = Journal.sequence;
    o.journal = yv::test::journalFileBytes((dir_ / file).string());
    yv::point_index::pointsInBox(-100, -1e9, 1e9, 1e9, 1, kLast, o.indexed);
    return o;
  }
};

bool sameBits(const std::array<double, 6>& a, const std::array<double, 6>& b) {
  return std::memcmp(a.data(), b.data(), sizeof(double) * 6) == 0;
}

TEST_P(PointMoveBatch, LeavesWhatThePointMovesOneByOneLeave) {
  const Setting& s = GetParam();
  prepare(s, "one.jnl");
  for (int p = 1; p <= kLast; ++p) {
    if (!picked(p)) continue;
    double x = 0, y = 0, z = 0, tx = 0, ty = 0, tz = 0;
    Get_Point_Xyz(p, x, y, z);
    place(s, p, x, y, z, tx, ty, tz);
    Move_Point_Record(tx, ty, tz, p);
  }
  const Outcome one = outcome("one.jnl");

  prepare(s, "batch.jnl");
  yv::movePointRecords(
      kLast, [](int p) { return picked(p); },
      [&s](int p, double x, double y, double z, double& tx, double& ty, double& tz) {
        place(s, p, x, y, z, tx, ty, tz);
      });
  const Outcome batch = outcome("batch.jnl");

  for (int p = 1; p <= kLast; ++p)
    EXPECT_EQ(batch.records[p - 1], one.records[p - 1]) << "point " << p;
  EXPECT_TRUE(sameBits(batch.extents, one.extents));
  EXPECT_EQ(batch.outOfLimits, one.outOfLimits);
  EXPECT_EQ(batch.drawing3D, one.drawing3D);
  EXPECT_EQ(batch.sequence, one.sequence);
  EXPECT_EQ(batch.journal, one.journal);
  EXPECT_EQ(batch.indexed, one.indexed);
  // The cases reach what they are there for.
  EXPECT_EQ(one.outOfLimits, s.beyond && !s.frozen ? 1 : 0);
  EXPECT_EQ(one.drawing3D, 1);
  EXPECT_EQ(one.journal.size() > 100000, s.journal);
}

INSTANTIATE_TEST_SUITE_P(
    Table, PointMoveBatch,
    ::testing::Values(Setting{"journalled", true, false, false, false, false},
                      Setting{"unjournalled", false, false, false, false, false},
                      Setting{"beyondTheLimit", true, false, false, false, true},
                      Setting{"frozen", true, true, false, false, true},
                      Setting{"modelWindow", false, false, true, false, true},
                      Setting{"indexed", false, false, false, true, false}),
    [](const ::testing::TestParamInfo<Setting>& info) { return std::string(info.param.name); });

}  // namespace

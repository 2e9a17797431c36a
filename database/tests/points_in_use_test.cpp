// The walk over every point in use reads the points that Point_Exists and
// Get_Point_Xyz give, in number order: across the fixed array's end, the
// pages of the chain and point stores, free numbers, a point page never
// written, heads beyond the highest written one and beyond the capacity.
#include <gtest/gtest.h>

#include <array>
#include <cctype>
#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "database/chains.h"
#include "database/point_store.h"
#include "database/points_in_use.h"
#include "database/records.h"
#include "database/tests/fresh_drawing.h"

namespace {

using Point = std::array<double, 3>;

// What a walk must visit: each point from 1 to last that Point_Exists
// calls in use, as Get_Point_Xyz reads it.
std::vector<Point> byPointExists(int last) {
  std::vector<Point> points;
  for (int n = 1; n <= last; ++n) {
    if (Point_Exists(n) != 0) continue;
    Point p{};
    Get_Point_Xyz(n, p[0], p[1], p[2]);
    points.push_back(p);
  }
  return points;
}

std::vector<Point> byWalk(int last) {
  std::vector<Point> points;
  yv::eachPointInUse(last, [&points](double x, double y, double z) {
    points.push_back({x, y, z});
  });
  return points;
}

struct Layout {
  const char* name;
  int last;               // the walk's last number
  int written;            // points 1 .. written get coordinates and a head
  std::vector<int> free;  // numbers whose head marks them free
  int capacity;           // the class's capacity (0: as it is)
};
void PrintTo(const Layout& c, std::ostream* os) { *os << c.name; }

// A cleared drawing; the capacity a case sets is put back after it.
class PointWalk : public yv::test::FreshDrawing {
 protected:
  void TearDown() override { Numbering.capacity[yv::kPointClass] = savedCapacity_; }
  int savedCapacity_ = Numbering.capacity[yv::kPointClass];
};
class PointsInUse : public PointWalk, public ::testing::WithParamInterface<Layout> {};

TEST_P(PointsInUse, VisitsWhatPointExistsAndGetPointXyzGive) {
  const Layout& l = GetParam();
  if (l.capacity > 0) Numbering.capacity[yv::kPointClass] = l.capacity;
  for (int n = 1; n <= l.written; ++n) {
    Put_Point_Xyz(n, n, -0.5 * n, n % 3 == 0 ? -0.0 : 0.25 * n);
    Put_Chain_Node(n, n % 7 == 0 ? 0 : n, 0);  // some heads carry no entity yet
  }
  for (int n : l.free) Put_Chain_Node(n, yv::chain::kFreePoint, 0);
  const std::vector<Point> expected = byPointExists(l.last);
  const std::vector<Point> walked = byWalk(l.last);
  ASSERT_EQ(walked.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i)
    for (int k = 0; k < 3; ++k) {
      // Bit for bit: the sign of a zero counts too.
      EXPECT_EQ(std::signbit(walked[i][k]), std::signbit(expected[i][k])) << "point " << i;
      EXPECT_EQ(walked[i][k], expected[i][k]) << "point " << i;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, PointsInUse,
    ::testing::Values(Layout{"a few points, some free", 20, 20, {1, 5, 6, 20}, 0},
                      Layout{"across the fixed array and both stores' pages",
                             3500,
                             3500,
                             {511, 512, 513, 2729, 2730, 2857, 2858, 3071, 3072},
                             0},
                      // The point store's pages from 2858 on were never
                      // written: those points read as zeros.
                      Layout{"heads beyond the written points", 3200, 2800, {}, 0},
                      Layout{"the walk's last below the points written", 1000, 3000, {999}, 0},
                      Layout{"beyond the class's capacity", 600, 600, {3}, 520},
                      Layout{"an empty drawing", 100, 0, {}, 0}),
    [](const ::testing::TestParamInfo<Layout>& info) {
      std::string name = info.param.name;
      for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
      return name;
    });

// The runs and the single points together are the points in use, in order.
TEST_F(PointWalk, RunsAndSinglePointsTogetherAreEveryPointInUse) {
  for (int n = 1; n <= 3000; ++n) {
    Put_Point_Xyz(n, n, 0, 0);
    Put_Chain_Node(n, n % 5 == 0 ? yv::chain::kFreePoint : n, 0);
  }
  std::vector<double> seen;
  int runs = 0;
  yv::eachRunOfPointsInUse(
      3300,
      [&](const yv::points_in_use::Run& run) {
        ++runs;
        run.each([&seen](double x, double, double) { seen.push_back(x); });
      },
      [&seen](double x, double, double) { seen.push_back(x); });
  std::vector<double> expected;
  for (const Point& p : byPointExists(3300)) expected.push_back(p[0]);
  EXPECT_EQ(seen, expected);
  EXPECT_GT(runs, 1);
}

}  // namespace

// Crossings of a segment with a polyline, strict and tolerant, and the
// shared plane point list at its limit.
#include <gtest/gtest.h>

#include <vector>

#include "console/tests/console_fixture.h"
#include "display/plane_points.h"
#include "display/segment_polyline.h"

namespace {

// A row holding this value in its three places ends one piece of a polyline; the rows before and
// after it are not joined.
constexpr double kBreak = -1e19;

// The outcome of one crossing call, with hits holding x and y in turn. found starts at -1, a count
// no case expects, so a call that left it unset would fail the comparison.
struct Crossings {
  int found = -1;
  std::vector<double> hits;
};

// Runs the strict or the tolerant routine on rows of x, y, z, so 15 values make 5 rows. The hit
// buffer gets as many values as the rows have, which is more than one x, y pair per piece needs:
// the square has 15 places, and its four sides could fill 8.
Crossings cross(bool tolerant, const std::vector<double>& rows, double x1, double y1, double x2,
                double y2) {
  Crossings c;
  c.hits.assign(rows.size(), 0.0);
  const int count = static_cast<int>(rows.size() / 3);
  if (tolerant)
    Intersect_Segment_Polyline_Tolerant(count, rows.data(), x1, y1, x2, y2, c.hits.data(), c.found);
  else
    Intersect_Segment_Polyline(count, rows.data(), x1, y1, x2, y2, c.hits.data(), c.found);
  // Cuts the buffer to the pairs reported. A count below zero becomes an empty list, because
  // converting it to size_t would ask for a huge vector.
  c.hits.resize(2 * static_cast<std::size_t>(c.found > 0 ? c.found : 0));
  return c;
}

TEST(SegmentPolyline, CrossingsStrictAndTolerant) {
  // A square outline 0..10 closed on itself.
  const std::vector<double> square = {0, 0, 0, 10, 0, 0, 10, 10, 0, 0, 10, 0, 0, 0, 0};
  // Two pieces crossed 0.000003 apart, and a third further on.
  const std::vector<double> twins = {5.000001, -5,       0,  5.000001, 5,        0, kBreak, kBreak,
                                     kBreak,   5.000004, -5, 0,        5.000004, 5, 0,      kBreak,
                                     kBreak,   kBreak,   8,  -5,       0,        8, 5,      0};
  // Two pieces apart by a break row.
  const std::vector<double> broken = {2, -5, 0, 2, 5, 0, kBreak, kBreak, kBreak, 8, -5, 0, 8, 5, 0};
  // The expected pairs stand in order from (x1, y1) towards (x2, y2), which is why the reversed
  // segment gives 10 before 0. In the twins case the crossings at 5.000001 and 5.000004 are both
  // dropped, not merged into one, and 8 remains.
  struct Case {
    const char* name;
    const std::vector<double>* rows;
    bool tolerant;
    double x1, y1, x2, y2;
    std::vector<double> hits;
  } cases[] = {
      {"through two sides", &square, false, -5, 5, 15, 5, {0, 5, 10, 5}},
      {"reversed order along the segment", &square, false, 15, 5, -5, 5, {10, 5, 0, 5}},
      {"wholly inside", &square, false, 2, 2, 8, 8, {}},
      {"along a side: parallel", &square, false, -5, 0, 15, 0, {}},
      {"ends on a side: strict misses it", &square, false, 5, 5, 10, 5, {}},
      {"ends on a side: tolerant takes it", &square, true, 5, 5, 10, 5, {10, 5}},
      {"near-equal pair vanishes", &twins, false, 0, 0, 10, 0, {8, 0}},
      {"break row leaves no piece", &broken, false, 0, 0, 10, 0, {2, 0, 8, 0}},
      {"touching beyond the ends", &square, false, 10.0005, 5, 20, 5, {}},
      {"tolerant within the coincidence tolerance", &square, true, 10.0005, 5, 20, 5, {10, 5}},
  };
  for (const Case& c : cases) {
    const Crossings got = cross(c.tolerant, *c.rows, c.x1, c.y1, c.x2, c.y2);
    // This has to be an ASSERT: the loop below indexes the hits by the expected size and would
    // read past the end of a shorter list.
    ASSERT_EQ(got.found, static_cast<int>(c.hits.size() / 2)) << c.name;
    for (std::size_t i = 0; i < c.hits.size(); ++i)
      EXPECT_NEAR(got.hits[i], c.hits[i], 1e-6) << c.name;
  }
}

using WorkPoints = yv::test::ConsoleTest;

// The count is passed in and comes back raised by one when the point is stored. From 44246 the
// point still goes in, as row 44247, with a warning; from 44247 it is refused with status 1, the
// count stays and no further line is written.
TEST_F(WorkPoints, TheListWarnsAtItsLastRowAndThenRefuses) {
  Prompt_Line_State.lineMode = 1;
  struct Case {
    int count, status, countAfter;
    bool warned;
  } cases[] = {{0, 0, 1, false},
               {44245, 0, 44246, false},
               {44246, 0, 44247, true},
               {44247, 1, 44247, false}};
  for (const Case& c : cases) {
    const std::size_t linesBefore = yv::textWindowLines().size();
    int count = c.count, status = -1;
    Append_Work_Point(count, 1.5, 2.5, 3.5, status);
    EXPECT_EQ(status, c.status) << c.count;
    EXPECT_EQ(count, c.countAfter) << c.count;
    EXPECT_EQ(yv::textWindowLines().size() > linesBefore, c.warned) << c.count;
    if (c.status == 0) {
      // The row is found with the count after the append, so the first point lies at offset 3, in
      // row 1 and not row 0.
      const double* row = &Plane_Points_Common.xyz[3 * static_cast<std::size_t>(count)];
      EXPECT_EQ(row[0], 1.5);
      EXPECT_EQ(row[2], 3.5);
    }
  }
  // The loop sees just that some line was written; this checks that it was the capacity message.
  EXPECT_TRUE(textWindowHas(yv::messageUsed(yv::plane_points::kCapacityMessage)));
}

}  // namespace

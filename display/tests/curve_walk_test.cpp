// The walk of a chain of plain point words, which reads the points and
// nodes of the pages it keeps by place, gives the rows that the points read
// one by one through the general reads give: across the ends of the pages of
// the points' heads, of the point store and of the chain's nodes, across the
// end of the fixed array of points, over missing points, repeats, changes of
// sign, coordinates that are not numbers, and up to the full list. Its
// views read after a store changed stop a debug build with their names.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <limits>
#include <vector>

#include "base/text_window.h"
#include "database/chains.h"
#include "display/curve_transform.h"
#include "display/curve_walk.h"
#include "display/tests/curve_fixture.h"

namespace {

using namespace yv;
using namespace yv::test;
using namespace yv::curve_rows;

struct Row {
  double xyz[3];
  int number;
};
struct Rows {
  std::vector<Row> rows;
  bool warned = false;  // an append to the room's last row said so
};

// Bits alike, or both not a number: which NaN the mapping into the plane
// gives depends on the order of its operands, and nothing reads it.
bool sameValue(double a, double b) {
  if (std::isnan(a) && std::isnan(b)) return true;
  return std::memcmp(&a, &b, sizeof a) == 0;
}

class CurveWalk : public CurveTest {
 protected:
  // Points 1 .. kPoints at distinct places off the origin, so that a curve
  // through them has its plane on; past the end of the fixed array and over
  // several pages of the point store and of the heads.
  static constexpr int kPoints = 3100;
  void SetUp() override {
    CurveTest::SetUp();
    for (int i = 1; i <= kPoints; ++i) ASSERT_EQ(makePoint(i, 3.0 + i % 17, (i % 5) * 0.5), i);
  }
  static void freePoint(int point) {
    int word = 0, next = 0;
    Get_Chain_Node(point, word, next);
    Put_Chain_Node(point, chain::kFreePoint, next);
  }

  // The rows of curve n after row `start`, read one word at a time: a
  // missing point passed over, and a repeat where the kind skips them; a
  // break row before a point of the other sign; the list's room as
  // Append_Curve_Point gives it. The curve's plane is the one that
  // Get_Curve_Points has set.
  static Rows pointByPoint(int n, int start, bool skipRepeats) {
    Rows out;
    std::vector<Row>& rows = out.rows;
    int count = start, previous = 99999;
    auto add = [&](const Row& row) {
      if (count > kWarnAt) return false;
      out.warned = out.warned || count == kWarnAt;
      rows.push_back(row);
      ++count;
      return true;
    };
    for (int word : chainWords(n + Chains.curveOffset)) {
      const int p = std::abs(word);
      if (Point_Exists(p) != 0 || (skipRepeats && std::abs(previous) == p)) continue;
      const bool broke = (word < 0) != (previous < 0);
      if (broke && !add({{kBreak, kMarkerYZ, kMarkerYZ}, 0})) break;
      previous = word;
      Row row{{}, p};
      Get_Curve_Plane_Point(p, row.xyz[0], row.xyz[1], row.xyz[2]);
      if (!add(row)) {
        if (broke) rows.pop_back();
        break;
      }
    }
    return out;
  }

  // Curve n's rows as Get_Curve_Points gives them, after row `start`,
  // compared with the rows read point by point.
  void expectRowsPointByPoint(int n, int start, bool skipRepeats) {
    int count = start, kind = 0;
    Get_Curve_Points(n, count, kind);
    const Rows read = pointByPoint(n, start, skipRepeats);
    const std::vector<Row>& expected = read.rows;
    ASSERT_EQ(count - start, static_cast<int>(expected.size()));
    for (int r = start + 1; r <= count; ++r) {
      const Row& e = expected[static_cast<std::size_t>(r - start - 1)];
      const double* row = Curve_Point_Coords.row(r);
      for (int k = 0; k < 3; ++k)
        EXPECT_TRUE(sameValue(row[k], e.xyz[k])) << "row " << r << " coordinate " << k;
      EXPECT_EQ(Curve_Point_List.words[r], e.number) << "row " << r;
    }
    EXPECT_EQ(timesSaid(kFullMessage), read.warned ? 1 : 0);
  }
  static std::vector<int> numbers(int from, int to) {
    std::vector<int> words;
    for (int p = from; p <= to; ++p) words.push_back(p);
    return words;
  }
};

TEST_F(CurveWalk, GivesTheRowsOfThePointsReadOneByOne) {
  struct Case {
    const char* what;
    std::vector<int> words;
    std::vector<int> missing;
  };
  // Back over the first points of pages: of the point store at 2858, of
  // the heads at 3072 and 512.
  std::vector<int> jumps = {5,    3000, 6,    2900, 2731, 2730, 2729, 511, 512, 511,
                            2859, 2858, 2857, 3073, 3072, 3071, 1024, 7,   8};
  std::vector<int> signs = {2901, 2902, -2903, -2904, 2905, -2906, -2906, 2907, 2907};
  std::vector<int> repeats = {10, 10, 11, 11, 11, 12, -12, -12, 13, 12, 12, 2910, 2910, 2911};
  const Case cases[] = {
      {"across the end of the fixed array", numbers(2720, 2740), {}},
      {"across a page of the point store", numbers(2850, 2866), {}},
      {"across a page of the heads", numbers(500, 525), {}},
      {"across a page of the heads in the store", numbers(3060, 3085), {}},
      {"a chain across pages of its nodes", numbers(1, 1300), {}},
      {"to and fro between pages", jumps, {}},
      {"changes of sign", signs, {}},
      {"repeats", repeats, {}},
      {"missing points", numbers(100, 130), {100, 105, 106, 120, 130}},
      {"a missing point on another page", numbers(2855, 2860), {2858}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    for (int p : c.missing) freePoint(p);
    // A Bezier curve keeps its repeats and has its plane; a polyline skips
    // them and has none.
    for (int kind : {2, 6}) {
      SCOPED_TRACE(kind);
      expectRowsPointByPoint(curveOfWords(kind, c.words), 0, curveKindWithoutPlane(kind));
    }
  }
}

TEST_F(CurveWalk, PointsThatAreNotNumbersKeepTheirRows) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  Put_Point_Xyz(42, nan, 5.0, 1.0);
  Put_Point_Xyz(2860, 7.0, -nan, nan);
  for (int kind : {2, 6}) {
    SCOPED_TRACE(kind);
    expectRowsPointByPoint(curveOfWords(kind, {40, 41, 42, 43, 2859, 2860, 2861}), 0,
                           curveKindWithoutPlane(kind));
  }
}

// The list fills after rows written before the curve's, with and without a
// change of sign at its end.
TEST_F(CurveWalk, StopsAtTheFullListAsThePointsReadOneByOne) {
  struct Case {
    int start;
    std::vector<int> words;
  };
  const Case cases[] = {
      {kWarnAt - 40, numbers(2800, 2900)}, {kWarnAt - 3, numbers(1, 10)},
      {kWarnAt - 2, {1, 2, -3, -4}},       {kWarnAt, numbers(1, 4)},
      {kWarnAt + 1, numbers(1, 4)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.start);
    clearTextWindowLines();
    expectRowsPointByPoint(curveOfWords(2, c.words), c.start, false);
  }
}

// More words than the list has room for, all of one point: the rows fill
// the list from the pages kept.
TEST_F(CurveWalk, ARepeatedPointFillsTheList) {
  const std::vector<int> words(kRows + 10, 2860);
  expectRowsPointByPoint(curveOfWords(2, words), 0, false);
}

// The walk's views taken, then a page added to the point store by a point
// written far beyond the others: a read through them stops.
TEST_F(CurveWalk, AReadThroughItsViewsAfterAPageAddedStopsWithTheViewsName) {
#ifdef NDEBUG
  GTEST_SKIP() << "release builds check no view";
#else
  using curve_walk::Point_Reader;
  struct Case {
    const char* view;
    std::function<void(const Point_Reader&)> read;
  };
  const Case cases[] = {
      {"Point_Exists_View", [](const Point_Reader& r) { (void)r.exists(5); }},
      {"PointSlots", [](const Point_Reader& r) { (void)r.planePoint(2900); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.view);
    EXPECT_DEATH(
        {
          const Point_Reader reader;
          c.read(reader);  // fresh: reads
          Put_Point_Xyz(kPoints + 20000, 1.0, 2.0, 3.0);
          c.read(reader);
        },
        c.view);
  }
#endif
}

}  // namespace

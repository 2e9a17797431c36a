// The scan of marked lines visits the lines whose first point word is
// negative, as a loop asking Get_Line_Points of each line finds them: in
// number order, across the pages of the pair store, over pages never made,
// and with visits that change the drawing (a mark put on a later line, a
// line added beyond the last, which the scan then reaches).
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "database/entities.h"
#include "database/marked_lines.h"
#include "database/paged_store.h"
#include "database/records.h"
#include "database/tests/fresh_drawing.h"

namespace {

constexpr int kWritten = 1500;  // lines written; pages beyond do not exist

void putLine(int n, bool marked) {
  const std::int32_t pair[2] = {marked ? -5 : 5, 6};
  Put_Store_Pair(Stores.linePoints, n, pair);
}

// The lines a loop over every line finds marked.
std::vector<int> markedOneByOne(int first, int last) {
  std::vector<int> found;
  for (int n = first; n <= last; ++n) {
    int p1 = 0, p2 = 0;
    Get_Line_Points(n, p1, p2);
    if (p1 < 0) found.push_back(n);
  }
  return found;
}

struct Case {
  const char* name;
  std::vector<int> marked;
  int first, last;
  std::size_t visits;  // of the marked lines, those in the range
};
void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

class MarkedLines : public yv::test::FreshDrawing, public ::testing::WithParamInterface<Case> {};

TEST_P(MarkedLines, AreVisitedAsEveryLineReadInTurnFindsThem) {
  const Case& c = GetParam();
  for (int n = 1; n <= kWritten; ++n) putLine(n, false);
  for (int n : c.marked) putLine(n, true);
  std::vector<int> visited;
  yv::eachMarkedLine(c.first, c.last, [&visited](int n) { visited.push_back(n); });
  EXPECT_EQ(visited, markedOneByOne(c.first, c.last));
  EXPECT_EQ(visited.size(), c.visits);
}

INSTANTIATE_TEST_SUITE_P(
    Table, MarkedLines,
    ::testing::Values(Case{"none", {}, 1, kWritten, 0}, Case{"theFirst", {1}, 1, kWritten, 1},
                      Case{"aroundAPageEnd", {511, 512, 513}, 1, kWritten, 3},
                      Case{"inARow", {700, 701, 702, 703}, 1, kWritten, 4},
                      Case{"theLast", {kWritten}, 1, kWritten, 1},
                      Case{"outsideTheRange", {3, 1400}, 4, 1399, 0},
                      Case{"withPagesNeverMade", {1024, kWritten}, 1, 4 * kWritten, 2}),
    [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

// Visits that unmark their line, mark one a little further on and, once,
// add a marked line beyond the last: the scan meets the new marks.
class MarkedLineVisits : public yv::test::FreshDrawing {};

TEST_F(MarkedLineVisits, SeeTheMarksAndLinesTheyMake) {
  for (int n = 1; n <= kWritten; ++n) putLine(n, n == 10);
  int last = kWritten;
  std::vector<int> visited;
  yv::eachMarkedLine(1, last, [&](int n) {
    visited.push_back(n);
    putLine(n, false);
    if (n + 600 <= last) putLine(n + 600, true);
    if (n + 600 > last && last == kWritten) putLine(last = kWritten + 600, true);
  });
  EXPECT_EQ(visited, (std::vector<int>{10, 610, 1210, kWritten + 600}));
  EXPECT_TRUE(markedOneByOne(1, last).empty());
}

}  // namespace

// Sorting integer rows: lexicographic over the whole row, either way, and
// rows that compare equal keep the order they had.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "files/int_row_sort.h"

namespace {

TEST(IntRowSort, SortsRowsLexicographicallyAndKeepsEqualRowsInOrder) {
  struct Case {
    const char* what;
    int width, descending;
    // Rows lie end to end in one flat vector: at width 2, {1, 9, 1, 2, 0, 5} is the rows (1, 9),
    // (1, 2), (0, 5), which sort to (0, 5), (1, 2), (1, 9).
    std::vector<int> table, expected;
  } cases[] = {
      {"one column ascending", 1, 0, {3, 1, 2}, {1, 2, 3}},
      {"one column descending", 1, 1, {3, 1, 2}, {3, 2, 1}},
      {"a flag below 0 ascends", 1, -5, {2, -7, 0}, {-7, 0, 2}},
      {"a flag above 1 descends", 1, 7, {2, -7, 0}, {2, 0, -7}},
      {"the second column decides a tie", 2, 0, {1, 9, 1, 2, 0, 5}, {0, 5, 1, 2, 1, 9}},
      {"the last column decides", 3, 1, {4, 4, 1, 4, 4, 3, 4, 4, 2}, {4, 4, 3, 4, 4, 2, 4, 4, 1}},
      {"equal rows keep their order", 2, 0, {5, 1, 5, 1, 2, 0}, {2, 0, 5, 1, 5, 1}},
      {"one row stays", 3, 0, {3, 2, 1}, {3, 2, 1}},
      {"no rows", 2, 0, {}, {}},
  };
  // The reference is not const because the sort rewrites the case's own table in place.
  for (Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The row count comes from the table's size: 6 values at width 2 make 3 rows, and an empty
    // table makes 0.
    Sort_Int_Rows(c.table.data(), c.width, static_cast<int>(c.table.size()) / std::max(c.width, 1),
                  c.descending);
    EXPECT_EQ(c.table, c.expected);
  }
}

}  // namespace

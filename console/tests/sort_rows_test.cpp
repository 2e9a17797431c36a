/*
 * Checks that Sort_Rows reorders whole rows of a flat integer table by their first word and keeps
 * to the values the table holds.
 */
#include "console/sort_rows.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace {

TEST(SortRows, MovesWholeRowsBothWays) {
  const struct {
    int order;
    std::vector<std::int32_t> sorted;
  } cases[] = {
      {0, {1, 10, 2, 20, 3, 30, 3, 31}},
      {-5, {1, 10, 2, 20, 3, 30, 3, 31}},
      {1, {3, 30, 3, 31, 2, 20, 1, 10}},
  };
  for (const auto& c : cases) {
    // Both rows that start with 3 come out 30 before 31 in either direction, as they went in.
    std::vector<std::int32_t> rows = {3, 30, 1, 10, 3, 31, 2, 20};
    Sort_Rows(rows, 2, 4, c.order);
    EXPECT_EQ(rows, c.sorted) << c.order;
  }
}

TEST(SortRows, StaysInsideTheTable) {
  std::vector<std::int32_t> rows = {2, 1, 3};
  Sort_Rows(rows, 1, 10, 0);
  EXPECT_EQ(rows, (std::vector<std::int32_t>{1, 2, 3}));
  Sort_Rows(rows, 0, 3, 0);
  Sort_Rows(rows, 2, 1, 1);
  EXPECT_EQ(rows, (std::vector<std::int32_t>{1, 2, 3}));
}

}  // namespace

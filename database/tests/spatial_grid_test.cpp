// The grid behind the point index: a search yields every item whose box
// meets the search box (and maybe a few more), each once, whatever the
// sizes of the items and of the box, through moves and removals, for items
// far out, huge or with coordinates that are not numbers.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <random>
#include <set>
#include <vector>

#include "database/spatial_grid.h"

namespace {

using yv::SpatialGrid;

struct Box {
  double x0, y0, x1, y1;
};

bool meets(const Box& a, const Box& b) {
  return a.x0 <= b.x1 && a.x1 >= b.x0 && a.y0 <= b.y1 && a.y1 >= b.y0;
}

// Every item the plain test takes is among those collected, and none twice.
void expectCovers(const SpatialGrid& grid, const std::map<int, Box>& items, const Box& q) {
  std::vector<int> got;
  grid.collect(q.x0, q.y0, q.x1, q.y1, got);
  const std::set<int> unique(got.begin(), got.end());
  ASSERT_EQ(unique.size(), got.size()) << "an item came twice";
  for (const auto& [n, b] : items) {
    const bool wild = !std::isfinite(b.x0 + b.y0 + b.x1 + b.y1);
    if (wild || meets(b, q)) {
      ASSERT_TRUE(unique.count(n)) << "item " << n << " missing for box " << q.x0 << ", " << q.y0
                                   << " - " << q.x1 << ", " << q.y1;
    }
  }
  for (int n : got) ASSERT_TRUE(items.count(n)) << "item " << n << " is not filed";
}

TEST(SpatialGrid, SearchesMeetEveryItemTheirBoxesMeet) {
  const struct {
    const char* what;
    double cell, side, itemSize, searchSize;
  } cases[] = {
      {"points and picks of about a cell", 1.0, 100.0, 0.0, 1.0},
      {"short segments", 1.0, 100.0, 3.0, 0.5},
      {"segments across the drawing", 1.0, 100.0, 80.0, 0.5},
      {"searches much wider than the cells", 0.01, 100.0, 0.5, 40.0},
      {"searches much narrower than the cells", 64.0, 100.0, 0.2, 0.001},
      {"a drawing far from the origin", 0.5, 1.0e9, 1.0e5, 2.0e5},
  };
  std::mt19937 rng(5);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    SpatialGrid grid(c.cell);
    std::map<int, Box> items;
    std::uniform_real_distribution<double> at(-c.side, c.side), size(0.0, c.itemSize);
    for (int n = 1; n <= 600; ++n) {
      const double x = at(rng), y = at(rng);
      const Box b{x, y, x + size(rng), y + size(rng)};
      grid.file(n, b.x0, b.y0, b.x1, b.y1);
      items[n] = b;
    }
    for (int i = 0; i < 200; ++i) {
      const double x = at(rng), y = at(rng);
      expectCovers(grid, items,
                   {x - c.searchSize, y - c.searchSize, x + c.searchSize, y + c.searchSize});
      // A search at an item's own corner.
      const Box& b = items[1 + i];
      expectCovers(grid, items, {b.x1, b.y1, b.x1 + c.searchSize, b.y1 + c.searchSize});
    }
    EXPECT_EQ(grid.itemCount(), 600);
  }
}

TEST(SpatialGrid, MovedAndRemovedItemsAreFoundOnlyWhereTheyAreNow) {
  SpatialGrid grid(1.0);
  std::map<int, Box> items;
  std::mt19937 rng(9);
  std::uniform_real_distribution<double> at(0.0, 50.0), size(0.0, 6.0);
  std::uniform_int_distribution<int> some(1, 300);
  for (int n = 1; n <= 300; ++n) {
    const double x = at(rng), y = at(rng);
    items[n] = {x, y, x + size(rng), y};
    grid.file(n, items[n].x0, items[n].y0, items[n].x1, items[n].y1);
  }
  for (int step = 0; step < 2000; ++step) {
    const int n = some(rng);
    if (step % 3 == 0) {
      grid.remove(n);
      items.erase(n);
    } else {
      const double x = at(rng), y = at(rng);
      items[n] = {x, y, x + size(rng), y + size(rng)};
      grid.file(n, items[n].x0, items[n].y0, items[n].x1, items[n].y1);
    }
    if (step % 50 == 0) {
      const double x = at(rng), y = at(rng);
      expectCovers(grid, items, {x - 2.0, y - 2.0, x + 2.0, y + 2.0});
      ASSERT_FALSE(HasFatalFailure()) << "step " << step;
    }
  }
  EXPECT_EQ(grid.itemCount(), static_cast<int>(items.size()));
  grid.remove(100000);  // never filed: nothing happens
  EXPECT_FALSE(grid.isFiled(100000));
}

TEST(SpatialGrid, WildCoordinatesAreFoundByEverySearch) {
  constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
  constexpr double kInf = std::numeric_limits<double>::infinity();
  SpatialGrid grid(0.25);
  std::map<int, Box> items{
      {1, {kNaN, 0, kNaN, 0}},              // not a number
      {2, {-kInf, 1, 3, 1}},                // an end at infinity
      {3, {-1e300, -1e300, 1e300, 1e300}},  // larger than every level
      {4, {1e19, 2, 1e19, 2}},              // far beyond the cell numbers
      {5, {-1e19, -2, -1e19, -2}},
      {6, {2, 2, 2, 2}},
  };
  for (const auto& [n, b] : items) grid.file(n, b.x0, b.y0, b.x1, b.y1);
  for (const Box& q : {Box{1.5, 1.5, 2.5, 2.5}, Box{1e19, 1, 1e19, 3}, Box{-1e19, -3, -1e19, -1},
                       Box{-5, -5, 5, 5}}) {
    expectCovers(grid, items, q);
  }
}

}  // namespace

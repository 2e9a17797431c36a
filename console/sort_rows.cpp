// A bubble sort of whole rows: the variable listing sorts its names this way,
// four characters of a name taken as one word.
#include "console/sort_rows.h"

#include <algorithm>
#include <cstddef>

void Sort_Rows(std::span<std::int32_t> table, int n, int m, int order) {
  if (n < 1 || m < 2) return;
  // Never beyond the table, whatever the caller's sizes.
  const int rows = std::min<std::size_t>(static_cast<std::size_t>(m), table.size() / n);
  const bool descending = order >= 1;
  auto row = [&](int r) { return table.begin() + static_cast<std::ptrdiff_t>(r) * n; };
  for (int pass = rows - 1; pass > 0; --pass) {
    bool swapped = false;
    for (int r = 0; r < pass; ++r) {
      const std::int32_t a = *row(r), b = *row(r + 1);
      if (descending ? a < b : a > b) {
        std::swap_ranges(row(r), row(r) + n, row(r + 1));
        swapped = true;
      }
    }
    if (!swapped) return;
  }
}

#include "files/int_row_sort.h"

#include <algorithm>

namespace {

// -1, 0 or 1 as row a is below, equal to or above row b.
int compareRows(const int* a, const int* b, int width) {
  for (int i = 0; i < width; ++i)
    if (a[i] != b[i]) return a[i] < b[i] ? -1 : 1;
  return 0;
}

}  // namespace

void Sort_Int_Rows(int* table, int width, int rows, int descending) {
  if (table == nullptr || width < 1 || rows < 2) return;
  const int order = descending < 1 ? 1 : -1;  // a neighbour pair out of order compares so
  for (int pass = 1; pass < rows; ++pass) {
    bool swapped = false;
    for (int r = 0; r + 1 < rows; ++r) {
      int* a = table + static_cast<std::ptrdiff_t>(r) * width;
      int* b = a + width;
      if (compareRows(a, b, width) == order) {
        std::swap_ranges(a, a + width, b);
        swapped = true;
      }
    }
    if (!swapped) break;  // in order: the remaining passes would change nothing
  }
}

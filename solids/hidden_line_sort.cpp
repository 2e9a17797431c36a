// The facets in x order: quicksort of the extents records by x min with an
// explicit stack of ranges; small ranges, and every range once the stack is
// full, are sorted by insertion.
#include <utility>

#include "console/prompt_line.h"
#include "solids/hidden_line_work.h"

namespace {
namespace H = yv::hidden;

void insertionSort(std::vector<Facet_Extents>& r, int lo, int hi) {
  for (int i = lo + 1; i <= hi; ++i) {
    const Facet_Extents v = r[static_cast<std::size_t>(i)];
    int j = i - 1;
    while (j >= lo && r[static_cast<std::size_t>(j)].xMin > v.xMin) {
      r[static_cast<std::size_t>(j + 1)] = r[static_cast<std::size_t>(j)];
      --j;
    }
    r[static_cast<std::size_t>(j + 1)] = v;
  }
}

// Hoare partition around the middle record's x min; returns the split.
int partition(std::vector<Facet_Extents>& r, int lo, int hi) {
  const float pivot = r[static_cast<std::size_t>(lo + (hi - lo) / 2)].xMin;
  int i = lo - 1, j = hi + 1;
  for (;;) {
    do ++i;
    while (r[static_cast<std::size_t>(i)].xMin < pivot);
    do --j;
    while (r[static_cast<std::size_t>(j)].xMin > pivot);
    if (i >= j) return j;
    std::swap(r[static_cast<std::size_t>(i)], r[static_cast<std::size_t>(j)]);
  }
}
}  // namespace

void Sort_Extents_Records(std::vector<Facet_Extents>& r) {
  std::pair<int, int> stack[H::kSortStack];
  int depth = 0;
  bool warned = false;
  stack[depth++] = {0, static_cast<int>(r.size()) - 1};
  while (depth > 0) {
    auto [lo, hi] = stack[--depth];
    while (hi - lo + 1 >= H::kInsertionRange) {
      if (depth + 1 >= H::kSortStack) {
        if (!warned) Show_Message(H::kSortStackFull);
        warned = true;
        break;
      }
      const int split = partition(r, lo, hi);
      // The larger part waits on the stack; the smaller goes on at once.
      if (split - lo > hi - split - 1) {
        stack[depth++] = {lo, split};
        lo = split + 1;
      } else {
        stack[depth++] = {split + 1, hi};
        hi = split;
      }
    }
    if (hi > lo) insertionSort(r, lo, hi);
  }
}

void Sort_Facet_Extents(int n) {
  std::vector<Facet_Extents> r;
  r.reserve(static_cast<std::size_t>(n > 0 ? n : 0));
  for (int k = 1; k <= n; ++k) r.push_back(Get_Facet_Extents(k));
  Sort_Extents_Records(r);
  for (int k = 1; k <= n; ++k) Put_Facet_Extents(k, r[static_cast<std::size_t>(k - 1)]);
}

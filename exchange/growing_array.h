#pragma once
// The readers' vertex arrays and their growth rule.
#include <algorithm>
#include <cstddef>
#include <new>
#include <vector>

namespace yv {

constexpr int kFirstGrowthStep = 32, kLastGrowthDoubling = 1024;

// entries[0, count) in use; entries.size() is the capacity.
template <class Entry>
struct Growing_Array {
  std::vector<Entry> entries;
  int count = 0;
  int growthStep = kFirstGrowthStep;
};

// Count and capacity 0, growth step 32 again.
template <class Entry>
void freeArray(Growing_Array<Entry>& a) {
  a.entries.clear();
  a.entries.shrink_to_fit();
  a.count = 0;
  a.growthStep = kFirstGrowthStep;
}

// Room for one more entry: with no array max(growth step, least) zeroed
// entries; at capacity the step doubles while below 1024 and the capacity
// grows by it. 0 when memory is short.
template <class Entry>
int growArray(Growing_Array<Entry>& a, int least) {
  try {
    if (a.entries.empty()) {
      a.entries.assign(static_cast<std::size_t>(std::max(a.growthStep, least)), Entry{});
      return 1;
    }
    if (a.count < static_cast<int>(a.entries.size())) return 1;
    if (a.growthStep < kLastGrowthDoubling) a.growthStep *= 2;
    a.entries.resize(a.entries.size() + static_cast<std::size_t>(a.growthStep), Entry{});
    return 1;
  } catch (const std::bad_alloc&) { return 0; }
}

}  // namespace yv

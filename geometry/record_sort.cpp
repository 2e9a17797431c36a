// Quicksort with median of three and a bounded range stack over tables of
// fixed-length records, shared by the real and the integer tables.
#include "geometry/record_sort.h"

#include <algorithm>
#include <cmath>

#include "geometry/kernel_messages.h"

using namespace yv;

namespace {

constexpr double kRelativeEqual = 1e-12;

template <typename T>
int signOf(T a, T b) {
  // Unordered values such as NaN give 0 and so count as equal.
  return a < b ? -1 : (a > b ? 1 : 0);
}

// Reads keys from the table while the sorter moves its records, so both must be given the same
// pointer. Record 3, field 2 with length 4 is element 2 * 4 + 2 - 1 = 9.
struct RealKeys {
  const double* table;
  int length, key1, key2;
  int compare(int i, int j) const {
    const double a = table[(i - 1) * length + key1 - 1];
    const double b = table[(j - 1) * length + key1 - 1];
    // Without a second key the comparison is exact; the tolerance only serves to hand near ties to
    // key2.
    if (key2 == 0) return signOf(a - b, 0.0);
    double d = a - b;
    // For 1000 and 1000 + 1e-9 the scale is about 2000 and the limit 2e-9, so key2 decides.
    const double scale = std::max(std::fabs(a) + std::fabs(b), 1.0);
    if (std::fabs(d) <= scale * kRelativeEqual) {
      d = table[(i - 1) * length + key2 - 1] - table[(j - 1) * length + key2 - 1];
    }
    return signOf(d, 0.0);
  }
};

struct IntKeys {
  const int* table;
  int length, key1, key2;
  int compare(int i, int j) const {
    // Compared rather than subtracted, since the difference of two large integers of opposite sign
    // can overflow.
    const int s = signOf(table[(i - 1) * length + key1 - 1], table[(j - 1) * length + key1 - 1]);
    if (s != 0 || key2 == 0) return s;
    return signOf(table[(i - 1) * length + key2 - 1], table[(j - 1) * length + key2 - 1]);
  }
};

// Sorts records in place; its ranges are numbered from 1 and include both ends.
template <typename T, typename Keys>
class RowSorter {
 public:
  RowSorter(T* table, int length, Keys keys, int direction)
      : table_(table), length_(length), keys_(keys), direction_(direction) {}

  void sort(int n) {
    int depth = 0;
    int firsts[kSortStackRanges];
    int lasts[kSortStackRanges];
    firsts[depth] = 1;
    lasts[depth] = n;
    ++depth;
    while (depth > 0) {
      --depth;
      int first = firsts[depth];
      int last = lasts[depth];
      while (first < last) {
        // The difference is one less than the record count, so partition gets at least 12 records
        // and its three samples are distinct.
        if (last - first < kSelectionSortSpan) {
          selectionSort(first, last);
          break;
        }
        int i = 0;
        int j = 0;
        partition(first, last, i, j);
        // The larger part is put aside and the smaller one sorted next, which keeps the stack
        // shallow. With parts 1..80 and 82..100, the first waits and the second continues.
        if (last - i < j - first) {
          firsts[depth] = first;
          lasts[depth] = j;
          first = i;
        } else {
          firsts[depth] = i;
          lasts[depth] = last;
          last = j;
        }
        ++depth;
        // The last slot has just been filled and another push would run past the arrays. Selection
        // finishes the current range, then the pending ones are popped as usual.
        if (depth == kSortStackRanges) {
          showKernelMessage(kMsgSortStackFull);
          selectionSort(first, last);
          break;
        }
      }
    }
  }

 private:
  int compare(int i, int j) const { return keys_.compare(i, j) * direction_; }

  void exchange(int i, int j) {
    // The two records must differ, as swap_ranges does not allow overlapping ranges.
    std::swap_ranges(table_ + (i - 1) * length_, table_ + i * length_, table_ + (j - 1) * length_);
  }

  void selectionSort(int first, int last) {
    for (int i = first; i < last; ++i) {
      int m = i;
      for (int k = i + 1; k <= last; ++k) {
        if (compare(k, m) < 0) m = k;
      }
      if (m != i) exchange(i, m);
    }
  }

  void partition(int first, int last, int& i, int& j) {
    // Ordering the first, middle and last records leaves their median at mid as the pivot, which
    // avoids lopsided splits on sorted input.
    const int mid = (first + last) / 2 + 1;
    if (compare(first, mid) > 0) exchange(first, mid);
    if (compare(mid, last) > 0) {
      exchange(mid, last);
      if (compare(first, mid) > 0) exchange(first, mid);
    }
    int p = mid;  // the pivot record, followed through the exchanges
    i = first;
    j = last;
    while (i < j) {
      // Both scans step before comparing, because the end records are already on their proper
      // sides. They also stop at keys equal to the pivot, so long runs of equal keys are divided
      // between the parts.
      do { --j; } while (j > first && compare(j, p) > 0);
      do { ++i; } while (i < last && compare(i, p) < 0);
      if (i < j) {
        exchange(i, j);
        if (p == j) {
          p = i;
        } else if (p == i) {
          p = j;
        }
      }
    }
    // Both scans met on one record, which is already in place; stepping apart leaves it out of
    // both parts.
    if (i == j) {
      ++i;
      --j;
    }
  }

  T* table_;
  int length_;
  Keys keys_;
  int direction_;
};

bool keysValid(int n, int length, int key1, int key2) {
  return n > 1 && length >= 1 && key1 >= 1 && key1 <= length && key2 >= 0 && key2 <= length;
}

}  // namespace

void Sort_Real_Rows(double* table, int n, int length, int key1, int key2, int direction) {
  if (!keysValid(n, length, key1, key2)) return;
  // Any negative direction sorts descending; zero counts as ascending.
  RowSorter<double, RealKeys> sorter(table, length, RealKeys{table, length, key1, key2},
                                     direction < 0 ? -1 : 1);
  sorter.sort(n);
}

void Quick_Sort_Int_Rows(int* table, int n, int length, int key1, int key2, int direction) {
  if (!keysValid(n, length, key1, key2)) return;
  RowSorter<int, IntKeys> sorter(table, length, IntKeys{table, length, key1, key2},
                                 direction < 0 ? -1 : 1);
  sorter.sort(n);
}

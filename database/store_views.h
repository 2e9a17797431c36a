#pragma once
// The building blocks of the read views (database/read_views.h): the stamp
// of the store generation a view was taken at, the view of one store's pages
// and the window of one page.
#include <algorithm>
#include <cstddef>

#include "database/paged_store.h"

namespace yv::paged {

// Whether number n lies among the count numbers from first on: one compare,
// a number below first wrapping round to a large one.
inline bool heldFrom(int n, unsigned first, unsigned count) {
  return static_cast<unsigned>(n) - first < count;
}

// Stops the program with the view's name: a read through a view taken
// before the stores changed.
[[noreturn]] void staleViewRead(const char* view, unsigned long taken);

// The store generation a view was taken at. In debug builds a read through
// a view checks it, and a view taken before the stores changed stops the
// program with the view's name; release builds keep nothing and check
// nothing. A stamp made empty belongs to a view that holds no record.
class View_Stamp {
 public:
  View_Stamp() = default;
  static View_Stamp now() {
    View_Stamp s;
#ifndef NDEBUG
    s.taken_ = storeGeneration;
#endif
    return s;
  }
  void check([[maybe_unused]] const char* view) const {
#ifndef NDEBUG
    if (taken_ != 0 && taken_ != storeGeneration) staleViewRead(view, taken_);
#endif
  }

 private:
#ifndef NDEBUG
  unsigned long taken_ = 0;
#endif
};

// The records of one page of a fixed-geometry family that a loop keeps
// while the records it reads lie on it: a record there is told and found by
// its distance from the first, with no page lookup. The records are named by
// the loop's own numbers (record index plus an offset). Made empty, it holds
// no record.
template <int Bytes>
class Page_Window {
 public:
  Page_Window() = default;
  Page_Window(int first, int count, const unsigned char* base, View_Stamp stamp)
      : base_(base),
        first_(static_cast<unsigned>(first)),
        count_(static_cast<unsigned>(count)),
        stamp_(stamp) {}
  bool holds(int n) const { return heldFrom(n, first_, count_); }
  // The numbers of its first and last records (last < first when empty).
  int first() const { return static_cast<int>(first_); }
  int last() const { return static_cast<int>(first_ + count_) - 1; }
  // The slot of record number n, which the window holds.
  const unsigned char* at(int n) const {
    stamp_.check("Page_Window");
    return base_ + std::size_t{static_cast<unsigned>(n) - first_} * Bytes;
  }
  // The slot of record number n while the window holds it, else null.
  const unsigned char* slot(int n) const { return holds(n) ? at(n) : nullptr; }
  const View_Stamp& stamp() const { return stamp_; }

 private:
  const unsigned char* base_ = nullptr;
  unsigned first_ = 0, count_ = 0;
  [[no_unique_address]] View_Stamp stamp_;
};

// existingSlot for a loop that only reads the store: the header's words are
// taken once, at the start, instead of at every record (reads through byte
// pointers would otherwise make the compiler fetch them again each time).
// The store must not change while the view is used.
template <int Shift, int Mask, int Bytes>
class ReadView {
 public:
  explicit ReadView(const Store_Handle& handle) : stamp_(View_Stamp::now()) {
    if (handle != nullptr && handle->pageBytes == kMaxPageBytes) {
      pages_ = handle->pageTable;
      pageCount_ = handle->pageCount;
    }
  }
  const unsigned char* slot(int index) const {
    stamp_.check("ReadView");
    const int p = index >> Shift;
    if (index < 0 || p >= pageCount_) return nullptr;
    return pages_[p] + static_cast<unsigned>(index & Mask) * static_cast<unsigned>(Bytes);
  }
  // The window of the records from low to high on index's page, record i
  // named i + offset; empty when index lies outside low .. high or its page
  // does not exist.
  Page_Window<Bytes> window(int index, int low, int high, int offset) const {
    stamp_.check("ReadView");
    const int p = index >> Shift;
    if (index < low || index > high || index < 0 || p >= pageCount_) return {};
    const int pageFirst = index & ~Mask;
    const int first = std::max(pageFirst, low), last = std::min(pageFirst + Mask, high);
    return {first + offset, last - first + 1,
            pages_[p] + static_cast<unsigned>(first - pageFirst) * static_cast<unsigned>(Bytes),
            stamp_};
  }

 private:
  unsigned char* const* pages_ = nullptr;
  int pageCount_ = 0;
  [[no_unique_address]] View_Stamp stamp_;
};

}  // namespace yv::paged

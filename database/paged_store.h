#pragma once
// Paged record stores: growable arrays of fixed-size records addressed by a
// non-negative index, kept in pages of at most 4096 bytes. A store is named by
// its handle word, null while the store does not exist.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>

// Store header, one per store, owned through the handle.
struct Paged_Store {
  std::int32_t pageCount;   // pages 0 .. pageCount-1 exist
  std::int32_t unused;      // second word, not used
  std::int32_t recordSize;  // bytes per record, as requested
  std::int32_t pageBytes;   // records per page x record size, at most 4096
  std::int32_t indexShift;  // log2 of the records per page
  std::int32_t indexMask;   // records per page - 1
  unsigned char** pageTable;
  std::int32_t tableRoom;  // entries allocated in pageTable (>= pageCount)
};

using Store_Handle = Paged_Store*;

namespace yv {
inline constexpr int kMaxPageBytes = 4096;
inline constexpr int kMaxRecordsPerPage = 32768;
// Fixed-geometry families (records per page, shift, mask).
inline constexpr int kIntPerPage = 1024, kIntShift = 10, kIntMask = 1023;
inline constexpr int kPairPerPage = 512, kPairShift = 9, kPairMask = 511;
inline constexpr int kRec32PerPage = 128, kRec32Shift = 7, kRec32Mask = 127;
inline constexpr int kRec32Bytes = 32;
// The pair family ends the program when asked to grow beyond this index.
inline constexpr int kPairIndexLimit = 100000000;
// Exit code of a page larger than kMaxPageBytes at creation.
inline constexpr int kOversizePageExit = 1;

// Test hook: after n more page or table allocations every further one fails
// (n < 0 switches the limit off). Used to check that failures are reported.
void setStoreAllocationBudget(long n);
// Bytes allocated for pages and page tables of all live stores.
long storeBytesInUse();
// Frees every store and switches the allocation limit off (the engine reset;
// the records holding the handles are cleared after it).
void freeEveryStore();
}  // namespace yv

void Create_Store(Store_Handle& handle, int recordSize, int recordsPerPage, int& status);
void Recreate_Store(Store_Handle& handle, int recordSize, int recordsPerPage, int& status);
void Free_Store(Store_Handle& handle);

// Generic family: record size and geometry from the header.
void Put_Store_Record(Store_Handle& handle, int index, const void* record);
// Inline: the generic read of every record kind.
inline void Get_Store_Record(Store_Handle& handle, int index, void* record) {
  if (handle == nullptr) return;
  const Paged_Store& s = *handle;
  const int p = index < 0 ? s.pageCount : index >> s.indexShift;
  const auto bytes = static_cast<std::size_t>(s.recordSize);
  if (p < s.pageCount)
    std::memcpy(record, s.pageTable[p] + static_cast<std::size_t>(index & s.indexMask) * bytes,
                bytes);
  else
    std::memset(record, 0, bytes);
}

namespace yv::paged {
// The slot of record index of a fixed-geometry family when its page exists,
// else null: the inline fast path of the family's reads and writes.
template <int Shift, int Mask, int Bytes>
inline unsigned char* existingSlot(const Store_Handle& handle, int index) {
  if (handle == nullptr || index < 0) return nullptr;
  const Paged_Store& s = *handle;
  const int p = index >> Shift;
  if (p >= s.pageCount || s.pageBytes != kMaxPageBytes) return nullptr;
  return s.pageTable[p] + static_cast<unsigned>(index & Mask) * static_cast<unsigned>(Bytes);
}
// The records of one page of a fixed-geometry family that a loop keeps
// while the records it reads lie on it: a record there is told and found by
// its distance from the first, with no page lookup. The records are named by
// the loop's own numbers (record index plus an offset). Made empty, it holds
// no record.
template <int Bytes>
class Page_Window {
 public:
  Page_Window() = default;
  Page_Window(int first, int count, const unsigned char* base)
      : base_(base), first_(static_cast<unsigned>(first)), count_(static_cast<unsigned>(count)) {}
  bool holds(int n) const { return static_cast<unsigned>(n) - first_ < count_; }
  // The numbers of its first and last records (last < first when empty).
  int first() const { return static_cast<int>(first_); }
  int last() const { return static_cast<int>(first_ + count_) - 1; }
  // The slot of record number n, which the window holds.
  const unsigned char* at(int n) const {
    return base_ + std::size_t{static_cast<unsigned>(n) - first_} * Bytes;
  }
  // The slot of record number n while the window holds it, else null.
  const unsigned char* slot(int n) const { return holds(n) ? at(n) : nullptr; }

 private:
  const unsigned char* base_ = nullptr;
  unsigned first_ = 0, count_ = 0;
};
// existingSlot for a loop that only reads the store: the header's words are
// taken once, at the start, instead of at every record (reads through byte
// pointers would otherwise make the compiler fetch them again each time).
// The store must not change while the view is used.
template <int Shift, int Mask, int Bytes>
class ReadView {
 public:
  explicit ReadView(const Store_Handle& handle) {
    if (handle != nullptr && handle->pageBytes == kMaxPageBytes) {
      pages_ = handle->pageTable;
      pageCount_ = handle->pageCount;
    }
  }
  const unsigned char* slot(int index) const {
    const int p = index >> Shift;
    if (index < 0 || p >= pageCount_) return nullptr;
    return pages_[p] + static_cast<unsigned>(index & Mask) * static_cast<unsigned>(Bytes);
  }
  // The window of the records from low to high on index's page, record i
  // named i + offset; empty when index lies outside low .. high or its page
  // does not exist.
  Page_Window<Bytes> window(int index, int low, int high, int offset) const {
    const int p = index >> Shift;
    if (index < low || index > high || index < 0 || p >= pageCount_) return {};
    const int pageFirst = index & ~Mask;
    const int first = std::max(pageFirst, low), last = std::min(pageFirst + Mask, high);
    return {first + offset, last - first + 1,
            pages_[p] + static_cast<unsigned>(first - pageFirst) * static_cast<unsigned>(Bytes)};
  }

 private:
  unsigned char* const* pages_ = nullptr;
  int pageCount_ = 0;
};
// The paths of a record whose page does not exist yet (or of a store that
// does not): a write grows the store, a read gives zeros.
void putIntSlow(Store_Handle& handle, int index, int value);
void putPairSlow(Store_Handle& handle, int index, const void* eightBytes);
void getPairMissing(Store_Handle& handle, int index, std::int32_t* pair);
void putRec32Slow(Store_Handle& handle, int index, const void* record);
}  // namespace yv::paged

// Integer family: 4-byte integers, 1024 to a page.
inline void Put_Store_Int(Store_Handle& handle, int index, int value) {
  if (unsigned char* slot =
          yv::paged::existingSlot<yv::kIntShift, yv::kIntMask, 4>(handle, index)) {
    const std::int32_t v = value;
    std::memcpy(slot, &v, 4);
    return;
  }
  yv::paged::putIntSlow(handle, index, value);
}
inline int Get_Store_Int(Store_Handle& handle, int index) {
  const unsigned char* slot =
      yv::paged::existingSlot<yv::kIntShift, yv::kIntMask, 4>(handle, index);
  if (slot == nullptr) return 0;
  std::int32_t v;
  std::memcpy(&v, slot, 4);
  return v;
}
inline void Get_Store_Int_To(Store_Handle& handle, int index, int& value) {
  value = Get_Store_Int(handle, index);
}

// Pair family: 8 bytes (two integers or one double), 512 to a page.
inline void Put_Store_Pair(Store_Handle& handle, int index, const std::int32_t* pair) {
  if (unsigned char* slot =
          yv::paged::existingSlot<yv::kPairShift, yv::kPairMask, 8>(handle, index)) {
    std::memcpy(slot, pair, 8);
    return;
  }
  yv::paged::putPairSlow(handle, index, pair);
}
inline void Put_Store_Pair(Store_Handle& handle, int index, const double& value) {
  if (unsigned char* slot =
          yv::paged::existingSlot<yv::kPairShift, yv::kPairMask, 8>(handle, index)) {
    std::memcpy(slot, &value, 8);
    return;
  }
  yv::paged::putPairSlow(handle, index, &value);
}
inline void Get_Store_Pair(Store_Handle& handle, int index, std::int32_t* pair) {
  if (const unsigned char* slot =
          yv::paged::existingSlot<yv::kPairShift, yv::kPairMask, 8>(handle, index)) {
    std::memcpy(pair, slot, 8);
    return;
  }
  yv::paged::getPairMissing(handle, index, pair);
}
inline double Get_Store_Double(Store_Handle& handle, int index) {
  const unsigned char* slot =
      yv::paged::existingSlot<yv::kPairShift, yv::kPairMask, 8>(handle, index);
  if (slot == nullptr) return 0.0;
  double x;
  std::memcpy(&x, slot, 8);
  return x;
}

// 32-byte family: 128 to a page.
inline void Put_Rec32(Store_Handle& handle, int index, const void* record) {
  if (unsigned char* slot =
          yv::paged::existingSlot<yv::kRec32Shift, yv::kRec32Mask, yv::kRec32Bytes>(handle,
                                                                                    index)) {
    std::memcpy(slot, record, yv::kRec32Bytes);
    return;
  }
  yv::paged::putRec32Slow(handle, index, record);
}
inline void Get_Rec32(Store_Handle& handle, int index, void* record) {
  const unsigned char* slot =
      yv::paged::existingSlot<yv::kRec32Shift, yv::kRec32Mask, yv::kRec32Bytes>(handle, index);
  if (slot == nullptr)
    std::memset(record, 0, yv::kRec32Bytes);
  else
    std::memcpy(record, slot, yv::kRec32Bytes);
}

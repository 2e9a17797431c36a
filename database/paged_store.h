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
namespace yv::paged {
// The generation of the stores: bumped whenever a store gains, moves or
// frees a page, or a counter changes that the read views keep (the chains'
// next node and bands' highest indexes). A view knows the generation it was
// taken at (database/read_views.h).
inline unsigned long storeGeneration = 1;
inline void storesChanged() { ++storeGeneration; }

// The slot of record index of a store of any geometry when its page exists,
// else null.
inline unsigned char* recordSlot(const Store_Handle& handle, int index) {
  if (handle == nullptr || index < 0) return nullptr;
  const Paged_Store& s = *handle;
  const int p = index >> s.indexShift;
  if (p >= s.pageCount) return nullptr;
  return s.pageTable[p] +
         static_cast<std::size_t>(index & s.indexMask) * static_cast<std::size_t>(s.recordSize);
}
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
// The paths of a record whose page does not exist yet (or of a store that
// does not): a write grows the store, a read gives zeros.
void putIntSlow(Store_Handle& handle, int index, int value);
void putPairSlow(Store_Handle& handle, int index, const void* eightBytes);
void getPairMissing(Store_Handle& handle, int index, std::int32_t* pair);
void putRec32Slow(Store_Handle& handle, int index, const void* record);
}  // namespace yv::paged

// Inline: the generic read of every record kind.
inline void Get_Store_Record(Store_Handle& handle, int index, void* record) {
  if (handle == nullptr) return;
  const auto bytes = static_cast<std::size_t>(handle->recordSize);
  if (const unsigned char* slot = yv::paged::recordSlot(handle, index))
    std::memcpy(record, slot, bytes);
  else
    std::memset(record, 0, bytes);
}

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

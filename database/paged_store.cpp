#include "database/paged_store.h"

#include <cstdlib>
#include <cstring>
#include <unordered_set>

#include "base/engine_reset.h"
#include "base/tracing.h"
#include "database/store_errors.h"

namespace yv {
namespace {

long allocationBudget = -1;
long bytesInUse = 0;

// Every store that exists, so that the engine reset can free them all: the
// handles live in records that the reset then clears.
std::unordered_set<Paged_Store*>& liveStores() {
  static std::unordered_set<Paged_Store*> stores;
  return stores;
}

bool allocationAllowed() {
  if (allocationBudget < 0) return true;
  if (allocationBudget == 0) return false;
  --allocationBudget;
  return true;
}

// A zero-filled page of the given size, or null when memory runs out.
unsigned char* newPage(int bytes) {
  if (!allocationAllowed()) return nullptr;
  auto* page = static_cast<unsigned char*>(std::calloc(1, static_cast<std::size_t>(bytes)));
  if (page != nullptr) bytesInUse += bytes;
  return page;
}

// Rounds a records-per-page request up to a power of two (bits 15 down).
void pageGeometry(int requested, int& perPage, int& shift) {
  int b = 15;
  while (b > 0 && (requested & (1 << b)) == 0) --b;
  if (requested == (1 << b)) {
    perPage = 1 << b;
    shift = b;
  } else {
    perPage = 1 << (b + 1);
    shift = b + 1;
  }
}

// A write that cannot get its memory loses data: report it and stop, the
// same way a store that outgrows its bound does.
[[noreturn]] void writeFailed(const char* traceLine) {
  ctracePrintf("%s", traceLine);
  int code = 1;
  Fatal_Store_Error(code);
}

// Makes sure page p exists; every missing page up to p is allocated
// zero-filled. pageBytes is the size the accessing family needs.
void growTo(Paged_Store& s, int p, int pageBytes) {
  if (p < s.pageCount) return;
  paged::storesChanged();  // pages added, the table perhaps moved
  if (p + 1 > s.tableRoom) {
    long room = s.tableRoom < 1 ? 1 : s.tableRoom;
    while (room < p + 1) room *= 2;
    if (!allocationAllowed()) writeFailed("15:REALLOC Fails\n");
    void* table =
        std::realloc(s.pageTable, static_cast<std::size_t>(room) * sizeof(unsigned char*));
    if (table == nullptr) writeFailed("15:REALLOC Fails\n");
    bytesInUse += (room - s.tableRoom) * static_cast<long>(sizeof(unsigned char*));
    s.pageTable = static_cast<unsigned char**>(table);
    s.tableRoom = static_cast<std::int32_t>(room);
  }
  while (s.pageCount <= p) {
    unsigned char* page = newPage(pageBytes);
    if (page == nullptr) writeFailed("16:MALLOC: Fails\n");
    s.pageTable[s.pageCount] = page;
    ++s.pageCount;
  }
}

// The store behind a handle for a write: a missing store loses the write.
Paged_Store& storeForWrite(Store_Handle& handle) {
  if (handle == nullptr) writeFailed("17:WRITE to a store that does not exist\n");
  return *handle;
}

// Address of record index in a fixed-geometry family, growing on write.
template <int Shift, int Mask, int Bytes>
unsigned char* fixedSlotForWrite(Store_Handle& handle, int index) {
  Paged_Store& s = storeForWrite(handle);
  if (s.pageBytes != kMaxPageBytes) writeFailed("18:STORE geometry does not fit its family\n");
  growTo(s, index >> Shift, kMaxPageBytes);
  return s.pageTable[index >> Shift] + static_cast<std::size_t>(index & Mask) * Bytes;
}

}  // namespace

void setStoreAllocationBudget(long n) { allocationBudget = n; }
long storeBytesInUse() { return bytesInUse; }

void freeEveryStore() {
  const std::unordered_set<Paged_Store*> stores = liveStores();
  for (Paged_Store* s : stores) Free_Store(s);
  allocationBudget = -1;
}

}  // namespace yv

using namespace yv;

void Create_Store(Store_Handle& handle, int recordSize, int recordsPerPage, int& status) {
  int perPage = 1, shift = 0;
  pageGeometry(recordsPerPage, perPage, shift);
  if (static_cast<long>(perPage) * recordSize > kMaxPageBytes) std::exit(kOversizePageExit);
  handle = nullptr;
  status = 1;
  if (!allocationAllowed()) return;
  auto* s = static_cast<Paged_Store*>(std::calloc(1, sizeof(Paged_Store)));
  if (s == nullptr) return;
  if (!allocationAllowed()) {
    std::free(s);
    return;
  }
  s->pageTable = static_cast<unsigned char**>(std::calloc(1, sizeof(unsigned char*)));
  if (s->pageTable == nullptr) {
    std::free(s);
    return;
  }
  bytesInUse += static_cast<long>(sizeof(Paged_Store) + sizeof(unsigned char*));
  s->tableRoom = 1;
  s->pageCount = 0;
  s->recordSize = recordSize;
  s->pageBytes = perPage * recordSize;
  s->indexShift = shift;
  s->indexMask = perPage - 1;
  liveStores().insert(s);
  paged::storesChanged();
  handle = s;
  status = 0;
}

void Recreate_Store(Store_Handle& handle, int recordSize, int recordsPerPage, int& status) {
  Free_Store(handle);
  Create_Store(handle, recordSize, recordsPerPage, status);
}

void Free_Store(Store_Handle& handle) {
  if (handle == nullptr) return;
  Paged_Store* s = handle;
  for (int p = 0; p < s->pageCount; ++p) std::free(s->pageTable[p]);
  const int pageAlloc = s->pageBytes;
  bytesInUse -= static_cast<long>(s->pageCount) * pageAlloc;
  bytesInUse -= static_cast<long>(sizeof(Paged_Store)) +
                static_cast<long>(s->tableRoom) * static_cast<long>(sizeof(unsigned char*));
  std::free(s->pageTable);
  liveStores().erase(s);
  std::free(s);
  paged::storesChanged();
  handle = nullptr;
}

void Put_Store_Record(Store_Handle& handle, int index, const void* record) {
  Paged_Store& s = storeForWrite(handle);
  if (index < 0) return;
  const int p = index >> s.indexShift;
  growTo(s, p, s.pageBytes);
  std::memcpy(s.pageTable[p] + static_cast<std::size_t>(index & s.indexMask) * s.recordSize, record,
              static_cast<std::size_t>(s.recordSize));
}

namespace yv::paged {

void putIntSlow(Store_Handle& handle, int index, int value) {
  if (index < 0) return;
  std::int32_t v = value;
  std::memcpy(fixedSlotForWrite<kIntShift, kIntMask, 4>(handle, index), &v, 4);
}

void putPairSlow(Store_Handle& handle, int index, const void* eightBytes) {
  if (index < 0) return;
  Paged_Store& s = storeForWrite(handle);
  if ((index >> kPairShift) >= s.pageCount && index > kPairIndexLimit) {
    int code = 1;
    Fatal_Store_Error(code);
  }
  std::memcpy(fixedSlotForWrite<kPairShift, kPairMask, 8>(handle, index), eightBytes, 8);
}

void getPairMissing(Store_Handle& handle, int index, std::int32_t* pair) {
  if (handle != nullptr && index >= 0 && (index >> kPairShift) > handle->pageCount) {
    ctracePrintf("If this happens there's something wrong! *data = (double)0\n");
  }
  pair[0] = 0;
  pair[1] = 0;
}

void putRec32Slow(Store_Handle& handle, int index, const void* record) {
  if (index < 0) return;
  std::memcpy(fixedSlotForWrite<kRec32Shift, kRec32Mask, kRec32Bytes>(handle, index), record,
              kRec32Bytes);
}

}  // namespace yv::paged

YV_ENGINE_RESET_HOOK(yv::freeEveryStore);

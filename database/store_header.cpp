/*
 * Tells from the first record alone whether a file can be a drawing store, with one bounds check
 * that serves both an open store's header and a file read separately.
 */
#include <cstdint>
#include <cstring>
#include <fstream>

#include "base/file_reading.h"
#include "base/host_path.h"
#include "base/word_records.h"
#include "database/store_file.h"

namespace yv::store {

bool headerLooksLikeStore(const std::int32_t* w) {
  const std::int32_t nextFree = w[kHdrNextFree];
  const std::int32_t highestEntry = w[kHdrHighestEntry];
  const std::int32_t block2 = w[kHdrIndexBlock2];
  // Records 1 to 36 hold the header and index of a new store, hence the minimum of 37. Index block
  // 2 may be 0, for which REAWRI assigns a place, but 1 to 24 would overlap block 1.
  return nextFree >= kNewStoreNextFree && nextFree <= kHighestRecord && highestEntry >= 0 &&
         highestEntry <= kEntries && block2 >= 0 && block2 <= kHighestRecord &&
         (block2 == 0 || block2 >= kNewIndexBlock2);
}

bool fileHasStoreHeader(const std::string& file) {
  yv::ReadStream in(hostFileName(file));
  std::int32_t raw[kRecordWords];
  if (!in.read(reinterpret_cast<char*>(raw), sizeof raw)) return false;
  swapBytes4(raw, static_cast<int>(sizeof raw));
  std::int32_t words[kRecordWords + 1] = {};
  std::memcpy(words + 1, raw, sizeof raw);
  return headerLooksLikeStore(words);
}

}  // namespace yv::store

// A drawing store cleaned into a new store, as File > Options > Clean
// copies its chains: whatever the header, index and links hold, the
// cleaning ends with a message or a new store, never a hang or a crash.
#include "database/store_maintenance.h"
#include "fuzz/drawing_reading.h"
#include "fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string file = yv::fuzz::writeScratchFile("USED.DTA", data, size);
  yv::fuzz::startFromClearedDrawing();
  int order[yv::store::kEntries + 1] = {};
  int count = 0;
  yv::store::cleanStoreInto(file, yv::fuzz::scratchPath("CLEAN.DTA"), true, true, order, count);
  return 0;
}

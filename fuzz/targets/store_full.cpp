// A drawing store whose entry holds a drawing in the full layout, read as
// the merge of drawings reads it.
#include "files/drawing_chain.h"
#include "fuzz/drawing_reading.h"
#include "fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string file = yv::fuzz::writeScratchFile("FULL.DTA", data, size);
  yv::fuzz::startFromClearedDrawing();
  if (yv::fuzz::openStoreAtEntry(file, yv::fuzz::kEntryName, yv::fuzz::kSubDrawings)) {
    int status = 0;
    yv::drawing::readFullChain(status, false);
    yv::fuzz::closeStore();
  }
  return 0;
}

// A drawing store whose drawings-directory entry holds a composed drawing,
// read into the composition table.
#include "files/composed_drawing.h"
#include "fuzz/drawing_reading.h"
#include "fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string file = yv::fuzz::writeScratchFile("COMPOSED.DTA", data, size);
  yv::fuzz::startFromClearedDrawing();
  if (yv::fuzz::openStoreAtEntry(file, yv::fuzz::kEntryName, yv::fuzz::kComposedDrawings)) {
    yv::composition::readChain();
    yv::fuzz::closeStore();
  }
  return 0;
}

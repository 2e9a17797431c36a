// A drawing store whose entry holds a drawing in the compact layout, read as
// File > Open reads a drawing: unit scales, no offset, no turn.
#include "files/drawing_chain.h"
#include "fuzz/drawing_reading.h"
#include "fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string file = yv::fuzz::writeScratchFile("COMPACT.DTA", data, size);
  yv::fuzz::startFromClearedDrawing();
  if (yv::fuzz::openStoreAtEntry(file, yv::fuzz::kEntryName, yv::fuzz::kSubDrawings)) {
    int extents = 0, status = 0, mode = 16, attributes = 1;
    double sx = 1, sy = 1, sz = 1, ox = 0, oy = 0, oz = 0, a1 = 0, a2 = 0, a3 = 0;
    Read_Drawing(extents, status, sx, sy, sz, ox, oy, oz, a1, a2, a3, mode, attributes);
    yv::fuzz::closeStore();
  }
  return 0;
}

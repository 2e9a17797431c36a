// A drawing store whose entry holds a drawing in the full layout, merged
// into a drawing that already holds entities, as the sub-drawing layout and
// the enquiry merge one (no questions).
#include "files/drawing_entities.h"
#include "fuzz/drawing_reading.h"
#include "fuzz/fuzz_support.h"
#include "symbols/merge_drawing.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string file = yv::fuzz::writeScratchFile("MERGE.DTA", data, size);
  yv::fuzz::startFromClearedDrawing();
  // Entities already there: everything merged is numbered after them.
  int status = 0;
  const int a = yv::drawing::newPointRecord(0, 0, 0, status);
  const int b = yv::drawing::newPointRecord(1, 1, 0, status);
  yv::drawing::newLineRecord(a, b, 1, 1, status);
  if (yv::fuzz::openStoreAtEntry(file, yv::fuzz::kEntryName, yv::fuzz::kSubDrawings)) {
    int mode = yv::merge::kQuiet, flag = 0, skip = 0, penMap = 0, keep = 0;
    double sx = 1, sy = 1, sz = 1, dx = 0, dy = 0, dz = 0, a1 = 0, a2 = 0, a3 = 0, factor = 1;
    Merge_Drawing_File(mode, flag, sx, sy, sz, dx, dy, dz, a1, a2, a3, factor, skip, penMap, keep);
    yv::fuzz::closeStore();
  }
  return 0;
}

// A coordinate file (HIDELINE.XYZ and its kind) read back into a cleared
// drawing: blocks of points, planes and lines.
#include "files/work_files.h"
#include "fuzz/drawing_reading.h"
#include "fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string file = yv::fuzz::writeScratchFile("FUZZ.XYZ", data, size);
  yv::fuzz::startFromClearedDrawing();
  int err = 0;
  Read_Hidden_Line_File(1, file, err);
  return 0;
}

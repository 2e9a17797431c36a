// A model exchange file (.ZK4) read into a cleared drawing: points, marker
// groups and faces.
#include "base/units.h"
#include "database/unit_files.h"
#include "files/model_file.h"
#include "fuzz/drawing_reading.h"
#include "fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string file = yv::fuzz::writeScratchFile("FUZZ.ZK4", data, size);
  yv::fuzz::startFromClearedDrawing();
  int result = 0;
  Open_Named_File(yv::model_file::kReadUnit, file, -yv::model_file::kFileKind, result);
  if (result != 0) return 0;
  yv::model_file::readOpenModel();
  Close_Unit(yv::model_file::kReadUnit);
  return 0;
}

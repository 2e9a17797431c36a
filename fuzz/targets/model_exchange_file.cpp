// A model exchange file (.ZK4) read into a cleared drawing (points, marker
// groups and faces), then taken as the base file of an update from that
// drawing.
#include "base/units.h"
#include "database/unit_files.h"
#include "files/model_file.h"
#include "fuzz/drawing_reading.h"
#include "fuzz/fuzz_support.h"

namespace {

bool openBase(std::string file) {
  int result = 0;
  Open_Named_File(yv::model_file::kReadUnit, file, -yv::model_file::kFileKind, result);
  return result == 0;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string file = yv::fuzz::writeScratchFile("FUZZ.ZK4", data, size);
  yv::fuzz::startFromClearedDrawing();
  if (!openBase(file)) return 0;
  yv::model_file::readOpenModel();
  Close_Unit(yv::model_file::kReadUnit);
  if (!openBase(file)) return 0;
  Open_Unit(yv::model_file::kWriteUnit, yv::fuzz::scratchPath("FUZZOUT.ZK4"));
  yv::model_file::updateOpenModel();
  Close_Unit(yv::model_file::kReadUnit);
  Close_Unit(yv::model_file::kWriteUnit);
  return 0;
}

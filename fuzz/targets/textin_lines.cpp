// TEXTIN.TXT read into texts of a cleared drawing, line by line, as
// Options > Text File to Symbol Strings reads it.
#include "base/units.h"
#include "commands/text_files.h"
#include "fuzz/drawing_reading.h"
#include "fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string file = yv::fuzz::writeScratchFile("TEXTIN.TXT", data, size);
  yv::fuzz::startFromClearedDrawing();
  constexpr int kUnit = yv::text_files::kUnit;
  int error = 0, reported = 0;
  Open_Old_Text(kUnit, file, error, reported);
  if (error == 0) Place_Text_File_Lines(kUnit, yv::text_files::kInputName, 0.0, 100.0, 0.0, 5.0);
  Close_Unit(kUnit);
  return 0;
}

// ROOFC.OUT as the roof generator reads it back: the borders, then the
// faces computed and the roof stored into a cleared drawing.
#include "base/units.h"
#include "fuzz/drawing_reading.h"
#include "fuzz/fuzz_support.h"
#include "solids/roof_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string file = yv::fuzz::writeScratchFile("ROOFC.OUT", data, size);
  yv::fuzz::startFromClearedDrawing();
  int error = 0;
  Open_Unit_Checked(yv::roof::kRoofUnit, file, "FORMATTED", "UNKNOWN", " ", " ", error);
  if (error == 0) Generate_Roof();
  Close_Unit(yv::roof::kRoofUnit);
  return 0;
}

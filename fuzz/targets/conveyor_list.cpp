// The conveyor's list of macros: its lines read (at most 60 of 256
// characters, up to a blank line, '#' lines left out), never run.
#include <string>
#include <vector>

#include "fuzz/drawing_reading.h"
#include "fuzz/fuzz_support.h"
#include "solids/conveyor_player.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string file = yv::fuzz::writeScratchFile("CONVEYOR.TXT", data, size);
  yv::fuzz::startFromClearedDrawing();
  std::vector<std::string> macros;
  Read_Conveyor_List(file, macros);
  return 0;
}

// TERMIN.YVA read at start-up with the shipped LAYERS.YVA: the sixteen words
// of the terminal table.
#include "fuzz/fuzz_support.h"
#include "fuzz/start_file_reading.h"
#include "shell/start_files.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  yv::fuzz::startWithStartFile("TERMIN.YVA", data, size);
  yv::fuzz::runUntilStop([] { RDDEFt(); });
  return 0;
}

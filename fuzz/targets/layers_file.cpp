// LAYERS.YVA read at start-up with the shipped TERMIN.YVA: the predefined
// layers, a name line and four values each.
#include "fuzz/fuzz_support.h"
#include "fuzz/start_file_reading.h"
#include "shell/start_files.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  yv::fuzz::startWithStartFile("LAYERS.YVA", data, size);
  yv::fuzz::runUntilStop([] { RDDEFt(); });
  return 0;
}

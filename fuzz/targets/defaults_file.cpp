// DEFAULTS.YVA read at start-up: folders, the backup interval, the plotter
// texts and pens, the dimension defaults.
#include "fuzz/fuzz_support.h"
#include "fuzz/start_file_reading.h"
#include "shell/start_files.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  yv::fuzz::startWithStartFile("DEFAULTS.YVA", data, size);
  yv::fuzz::runUntilStop([] { Read_Defaults_File(); });
  return 0;
}

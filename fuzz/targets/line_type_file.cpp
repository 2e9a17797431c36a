// DEFLINE.YVA read at start-up over the built-in line types: groups of
// segment lengths per line type.
#include "fuzz/fuzz_support.h"
#include "fuzz/start_file_reading.h"
#include "shell/start_files.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  yv::fuzz::startWithStartFile("DEFLINE.YVA", data, size);
  yv::fuzz::runUntilStop([] { RDDEF1(); });
  return 0;
}

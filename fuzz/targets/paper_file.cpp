// PAPER.YVA read at start-up: the paper names and sizes of the paper list.
#include "fuzz/fuzz_support.h"
#include "fuzz/start_file_reading.h"
#include "shell/start_files.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  yv::fuzz::startWithStartFile("PAPER.YVA", data, size);
  yv::fuzz::runUntilStop([] { RDDEFP(); });
  return 0;
}

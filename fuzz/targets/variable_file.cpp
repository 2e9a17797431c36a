// VARIABLE.YVA read at start-up: pairs of a name and a value.
#include "fuzz/fuzz_support.h"
#include "fuzz/start_file_reading.h"
#include "shell/start_tables.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  yv::fuzz::startWithStartFile("VARIABLE.YVA", data, size);
  yv::fuzz::runUntilStop([] { yv::start::readVariableFile(); });
  return 0;
}

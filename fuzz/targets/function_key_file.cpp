// FKEY_ASS.YVA read at start-up: key names each followed by its text.
#include "fuzz/fuzz_support.h"
#include "fuzz/start_file_reading.h"
#include "shell/start_tables.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  yv::fuzz::startWithStartFile("FKEY_ASS.YVA", data, size);
  yv::fuzz::runUntilStop([] { yv::start::readFunctionKeyFile(); });
  return 0;
}

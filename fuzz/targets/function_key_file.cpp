// FKEY_ASS.YVA read at start-up: key names each followed by its text.
#include "fuzz/fuzz_support.h"
#include "fuzz/start_file_reading.h"
#include "shell/function_key_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  yv::fuzz::startWithStartFile("FKEY_ASS.YVA", data, size);
  yv::fuzz::runUntilStop([] { yv::function_key_file::read(); });
  return 0;
}

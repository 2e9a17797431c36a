// VERSION.YV7 read as at start-up: the profile keys that may replace the
// built-in version texts.
#include "fuzz/fuzz_support.h"
#include "fuzz/start_file_reading.h"
#include "shell/start_files.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string file = yv::fuzz::startWithStartFile("VERSION.YV7", data, size);
  yv::fuzz::runUntilStop([&] { Read_Version_File(file); });
  return 0;
}

// Y2COLR.YVA read at start-up: the 64 pen colours, one a line.
#include "fuzz/fuzz_support.h"
#include "fuzz/start_file_reading.h"
#include "shell/start_files.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  yv::fuzz::startWithStartFile("Y2COLR.YVA", data, size);
  yv::fuzz::runUntilStop([] { Read_Colour_Work_File(); });
  return 0;
}

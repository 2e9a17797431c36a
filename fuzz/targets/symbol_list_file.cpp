// A list file of symbols (.SYL) read at start-up into the file lists: group
// headings, comments and entries naming symbol files.
#include "fuzz/fuzz_support.h"
#include "fuzz/start_file_reading.h"
#include "shell/start_tables.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  yv::fuzz::startWithStartFile("LIST.SYL", data, size);
  yv::fuzz::runUntilStop([] { yv::start::readFileLists(); });
  return 0;
}

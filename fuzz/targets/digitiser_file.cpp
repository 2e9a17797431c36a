// DIGIT.DIG read as the tablet's set-up reads it, then the input's first
// line decoded as a puck record under whatever layout and format it left.
#include <algorithm>
#include <string>

#include "console/digitiser_input.h"
#include "fuzz/fuzz_support.h"
#include "fuzz/start_file_reading.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  yv::fuzz::startWithStartFile("DIGIT.DIG", data, size);
  yv::fuzz::runUntilStop([] {
    int status = 0;
    Read_Digitiser_File(status);
  });
  const std::string record(reinterpret_cast<const char*>(data), std::min<std::size_t>(size, 40));
  int x = 0, y = 0, button = 0;
  yv::digitiser::decodePuckRecord(record, x, y, button);
  return 0;
}

// A queue's PostScript printer description (ppd/<queue>.ppd) read for its
// paper names.
#include <stdlib.h>

#include <filesystem>

#include "fuzz/fuzz_support.h"
#include "platform/print/print_queues.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const bool started = [] {
    ::setenv("CUPS_SERVERROOT", yv::fuzz::scratchFolder().c_str(), 1);
    std::filesystem::create_directories(yv::fuzz::scratchPath("ppd"));
    return true;
  }();
  (void)started;
  yv::fuzz::writeScratchFile("ppd/Fuzz.ppd", data, size);
  pl::print::paperNames("Fuzz");
  return 0;
}

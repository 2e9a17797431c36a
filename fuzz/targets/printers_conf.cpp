// The print service's list of queues (printers.conf), each queue then asked
// for its paper names.
#include <stdlib.h>

#include <filesystem>

#include "fuzz/fuzz_support.h"
#include "platform/print/print_queues.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const bool started = [] {
    ::setenv("CUPS_SERVERROOT", yv::fuzz::scratchFolder().c_str(), 1);
    return true;
  }();
  (void)started;
  yv::fuzz::writeScratchFile("printers.conf", data, size);
  for (const std::string& queue : pl::print::queueNames()) pl::print::paperNames(queue);
  return 0;
}

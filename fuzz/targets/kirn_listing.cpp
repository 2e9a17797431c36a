// A KIRN listing assembled by kirnasm: it assembles, or fails with an error
// naming its line; what it writes keeps every instruction within the 20
// columns the loader reads.
#include <cstdlib>
#include <string_view>

#include "fuzz/fuzz_support.h"
#include "tools/kirnasm/kirn_assembler.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view listing(reinterpret_cast<const char*>(data), size);
  const yv::kirnasm::Assembly a = yv::kirnasm::assemble(listing);
  if (!a.ok) {
    if (a.error.rfind("line ", 0) != 0 || !a.y2x.empty()) std::abort();
    return 0;
  }
  // The instructions follow the entry line, the fourth line after the strings.
  std::string_view rest = a.y2x;
  std::size_t lines = 0;
  while (!rest.empty()) {
    const std::size_t end = rest.find('\n');
    if (end == std::string_view::npos) std::abort();  // every line ends
    if (end > 512) std::abort();
    ++lines;
    rest.remove_prefix(end + 1);
  }
  if (lines < static_cast<std::size_t>(a.instructions) + 4) std::abort();
  std::string_view code = a.y2x;
  for (std::size_t i = 0; i < lines - static_cast<std::size_t>(a.instructions); ++i) {
    code.remove_prefix(code.find('\n') + 1);
  }
  while (!code.empty()) {
    const std::size_t end = code.find('\n');
    if (end > 20) std::abort();
    code.remove_prefix(end + 1);
  }
  return 0;
}

// The command list of the editor's scripted run for tests: split into its
// steps, names looked up in the menu of an editor that has none.
#include <cstddef>
#include <cstdint>
#include <string>

#include "editor/test_run.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string list(reinterpret_cast<const char*>(data), size);
  yve::parse_test_steps(list);
  return 0;
}

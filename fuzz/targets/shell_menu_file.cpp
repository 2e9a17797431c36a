// MODE.SYS, the shell menu's programs: its lines read into the menu's list
// (at most the 28 that are offered) and one line's command.
#include "console/shell_command_menu.h"
#include "fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  namespace S = yv::shell_menu;
  const std::string file = yv::fuzz::writeScratchFile("MODE.SYS", data, size);
  const std::vector<std::string> lines = S::readModeLines(file, S::kMostEntries - S::kFixedEntries);
  for (const std::string& line : lines)
    if (line.size() > static_cast<std::size_t>(S::kLineChars)) __builtin_trap();
  return 0;
}

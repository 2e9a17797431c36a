// A sound list (RQS_*) as a link loads it: its lines (upper case, trimmed,
// up to a blank line or 40), each ".WAV" line split into its play options.
#include <cstdlib>
#include <string>
#include <vector>

#include "base/fixed_text.h"
#include "fuzz/fuzz_support.h"
#include "links/sound_list_file.h"
#include "links/sound_targets.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  std::vector<std::string> lines;
  yv::link_targets::soundListLines(text, lines);
  if (lines.size() > 40) std::abort();
  for (const std::string& line : lines) {
    std::string name = yv::fixedField(line, 256);
    int mode = 0, period = 0;
    Parse_Sound_Options(name, mode, period);
    if (name.size() != 256 || mode < 0 || mode > 4 || period < 0) std::abort();
  }
  return 0;
}

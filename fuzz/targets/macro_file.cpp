// A macro file played from unit 7: its lines read as typed answers, keys and
// points until the file ends. Pauses of the "T" directive and the marker
// blink of "J" wait for real, so those lines are taken out of the input to
// keep each run short; everything else is played as a user's macro would be.
#include <string>
#include <string_view>

#include "base/fixed_text.h"
#include "console/macro_state.h"
#include "database/unit_files.h"
#include "fuzz/fuzz_support.h"
#include "fuzz/start_file_reading.h"

namespace {

std::string withoutTimedDirectives(std::string_view input) {
  std::string kept;
  std::size_t from = 0;
  while (from < input.size()) {
    std::size_t end = input.find('\n', from);
    if (end == std::string_view::npos) end = input.size();
    const std::string_view line = input.substr(from, end - from);
    if (line.rfind("~~T", 0) != 0 && line.rfind("~~J", 0) != 0) {
      kept.append(line);
      if (end < input.size()) kept.push_back('\n');
    }
    from = end + 1;
  }
  return kept;
}

// One answer of each reader in turn, until the playback ends; the count
// bounds a reader that would not move on.
void playUntilTheEnd(std::size_t lines) {
  int end = 0;
  for (std::size_t step = 0; step <= lines + 8 && end == 0; ++step) {
    int kind = 0, flag = 0, code = 0, value = 0, error = 0;
    double x = 0, y = 0, z = 0;
    std::string line(512, ' ');
    switch (step % 4) {
      case 0:
        Read_Mex_Line(line, end, error);
        end = end != 0 || error != 0;
        break;
      case 1: Read_Mex_Key(code, value, kind, flag, end); break;
      case 2: Read_Mex_Point(kind, flag, x, y, end); break;
      default: Read_Mex_Point3(kind, flag, x, y, z, end); break;
    }
    if (yv::macroWord(yv::kMacroUnit) != yv::kMacroFileUnit) break;
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string input =
      withoutTimedDirectives(std::string_view(reinterpret_cast<const char*>(data), size));
  const std::string path = yv::fuzz::startWithStartFile(
      "FUZZ.MEX", reinterpret_cast<const std::uint8_t*>(input.data()), input.size());
  yv::fuzz::runUntilStop([&] {
    std::string field = yv::fixedField(path, 256);
    int result = 1;
    Open_Named_File(yv::kMacroFileUnit, field, -19, result);
    if (result != 0) return;
    yv::macroWord(yv::kMacroUnit) = yv::kMacroFileUnit;
    yv::macroWord(yv::kMacroPlaying) = 1;
    std::size_t lines = 0;
    for (char c : input) lines += c == '\n';
    playUntilTheEnd(lines);
  });
  return 0;
}

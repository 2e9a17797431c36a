/*
 * Rewrites sound names in place inside their fixed-width fields. One routine splits a ".WAV" name
 * at its first "##" into a path and its play options; the other replaces a folder placeholder and
 * then hands the name on for its drive. Both work on a copy of the used text, so the field can be
 * overwritten at the end.
 */
#include "links/sound_targets.h"

#include <string_view>

#include "base/fixed_text.h"
#include "links/current_drawing.h"
#include "links/link_actions.h"
#include "links/link_targets.h"

using namespace yv::sound_target;

namespace {

constexpr std::string_view kWave = ".WAV";
constexpr std::string_view kOptionsMark = "##";
constexpr std::string_view kPlaceholder = "$$CURDIR$$";

// The option words in the order in which a later one wins.
struct OptionWord {
  std::string_view word;
  int mode;
};
// The order of this table decides, not the order in the name: "BG,LOOP" gives kBackground.
constexpr OptionWord kOptionWords[] = {{"LOOP", kLoop}, {"NOSTOP", kNoStop}, {"BG", kBackground}};

bool endsWithWave(std::string_view used) {
  return used.size() >= kWave.size() && used.substr(used.size() - kWave.size()) == kWave;
}

// The digits between the first "[" and the first "]" after it; 0 when
// there are none or they do not read.
int repeatPeriod(std::string_view options) {
  const std::size_t open = options.find('[');
  if (open == std::string_view::npos) return 0;
  const std::size_t close = options.find(']', open);
  if (close == std::string_view::npos) return 0;
  int period = 0;
  for (const char c : options.substr(open + 1, close - open - 1)) {
    if (c == ' ') continue;
    // Tested before the multiplication, so the number stays far below overflow: 100000 may take
    // one more digit, 100001 followed by a digit gives 0.
    if (c < '0' || c > '9' || period > 100000) return 0;
    period = period * 10 + (c - '0');
  }
  return period;
}

}  // namespace

void Parse_Sound_Options(std::string& name, int& mode, int& period) {
  const std::string used = yv::usedText(name);
  mode = kNotASound;
  period = 0;
  if (!endsWithWave(used)) return;
  mode = kOnce;
  const std::size_t mark = used.find(kOptionsMark);
  if (mark == std::string::npos) return;
  // The mark lies before ".WAV", so the length cannot go below 0. For "C:\A##LOOP[20].WAV" it is
  // 18 - 4 - 4 - 2 = 8, which leaves "LOOP[20]".
  const std::string_view options = std::string_view(used).substr(
      mark + kOptionsMark.size(), used.size() - kWave.size() - mark - kOptionsMark.size());
  for (const OptionWord& w : kOptionWords) {
    if (options.find(w.word) != std::string_view::npos) mode = w.mode;
  }
  period = repeatPeriod(options);
  const std::string path = used.substr(0, mark) + std::string(kWave);
  yv::assignPadded(name, path);
}

void Expand_Curdir_Placeholder(std::string& name) {
  const std::string used = yv::usedText(name);
  const std::size_t at = used.find(kPlaceholder);
  // A name without the placeholder gets no start-up drive here either.
  if (at == std::string::npos) return;
  std::string rest = used.substr(at + kPlaceholder.size());
  std::string expanded;
  // Only a "..\" directly after the placeholder is resolved as a relative path; other rests are
  // joined to the folder as they stand.
  if (rest.rfind("..\\", 0) != 0) {
    std::string folder(224, ' ');
    int length = 0;
    Current_Drawing_Name(folder, length);
    expanded = used.substr(0, at) + folder.substr(0, static_cast<std::size_t>(length)) + rest;
  } else {
    int length = static_cast<int>(rest.size());
    Resolve_Relative_Link_Path(rest, length);
    expanded = used.substr(0, at) + rest.substr(0, static_cast<std::size_t>(length));
  }
  // The field keeps its width: a longer name is cut, as the field holds.
  yv::assignPadded(name, expanded);
  Add_Startup_Drive(0, name);
}

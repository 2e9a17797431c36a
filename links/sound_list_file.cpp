/*
 * Cuts a text into upper-case, trimmed lines in one pass, shrinking the view from the front and
 * refusing the whole text at the first bad line.
 */
#include "links/sound_list_file.h"

#include <cctype>

#include "base/fixed_text.h"
#include "links/link_target_records.h"

namespace yv::link_targets {

bool soundListLines(std::string_view text, std::vector<std::string>& lines) {
  lines.clear();
  while (!text.empty() && lines.size() < static_cast<std::size_t>(kSoundListEntries)) {
    const std::size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    // Measured after the "\r" is dropped but before trimming, so padding counts towards the limit.
    if (line.size() > static_cast<std::size_t>(kProgramChars)) return lines.clear(), false;
    std::string upper;
    for (const char c : line) {
      if (static_cast<unsigned char>(c) < ' ' && c != '\t') return lines.clear(), false;
      upper += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    const std::string_view trimmed = yv::trimmedRight(upper);
    const std::size_t first = trimmed.find_first_not_of(" \t");
    // Lines after this one are not looked at, so a control character there does not refuse the
    // list.
    if (first == std::string_view::npos) break;
    lines.emplace_back(trimmed.substr(first));
  }
  return true;
}

}  // namespace yv::link_targets

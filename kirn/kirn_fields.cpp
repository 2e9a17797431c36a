// The field splitter of KIRN programs: the next field of a separated line
// such as a comma-separated record, with double quotes grouping a field.
#include <algorithm>
#include <string>
#include <string_view>

#include "base/engine_reset.h"
#include "kirn/kirn_input_builtins.h"

namespace {
constexpr std::size_t kLineLimit = 512;

// The line being split and the position (from 1) of its next field.
struct Kirn_Field_Line_Record {
  std::string line;
  int position = 1;
};
}  // namespace
YV_ENGINE_RECORD(Kirn_Field_Line_Record, Kirn_Field_Line);

void Kirn_Next_Field(std::string_view line, int lineLength, std::string& field, int& fieldLength,
                     char separator, int& found) {
  Kirn_Field_Line_Record& kept = Kirn_Field_Line;
  if (lineLength > 0) {
    const std::size_t n = std::min({line.size(), static_cast<std::size_t>(lineLength), kLineLimit});
    kept.line.assign(line.substr(0, n));
    kept.position = 1;
  }
  const std::string& text = kept.line;
  const int length = static_cast<int>(text.size());
  int at = kept.position - 1;  // 0-based index of the next character
  if (separator == ' ')
    while (at < length && text[static_cast<std::size_t>(at)] == ' ') ++at;
  kept.position = at + 1;
  if (at >= length) {
    found = 0;
    return;
  }
  found = 1;
  std::string collected;
  bool quoted = false;
  bool closed = false;  // after a closing quote the rest up to the separator is dropped
  for (; at < length; ++at) {
    const char c = text[static_cast<std::size_t>(at)];
    if (quoted) {
      if (c != '"') {
        collected.push_back(c);
      } else if (at + 1 < length && text[static_cast<std::size_t>(at + 1)] == '"') {
        collected.push_back('"');
        ++at;
      } else {
        quoted = false;
        closed = true;
      }
      continue;
    }
    if (c == separator) {
      ++at;
      break;
    }
    if (closed) continue;
    if (c == '"')
      quoted = true;
    else
      collected.push_back(c);
  }
  kept.position = at + 1;
  fieldLength = static_cast<int>(collected.size());
  field = collected;
}

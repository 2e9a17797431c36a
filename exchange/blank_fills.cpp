// Blanks next to a group's braces become blanks that stay, so that the
// line breaking of the layout does not take them away.
#include "exchange/text_codes.h"

namespace {

// 1 filled, 0 passed over (CR, LF), -1 the first other character.
int fillAt(std::string& text, std::size_t i) {
  char& c = text[i];
  if (c == ' ' || c == '\t') {
    c = yv::text_codes::kKeepBlank;
    return 1;
  }
  if (c == '\r' || c == '\n') return 0;
  return -1;
}

}  // namespace

void rdwg_blank_fill_forward(std::string& text, int position) {
  for (auto i = static_cast<std::size_t>(position < 0 ? 0 : position); i < text.size(); ++i)
    if (fillAt(text, i) < 0) return;
}

void rdwg_blank_fill_back(std::string& text, int position) {
  if (text.empty()) return;
  const int last = static_cast<int>(text.size()) - 1;
  for (int i = position > last ? last : position; i >= 0; --i)
    if (fillAt(text, static_cast<std::size_t>(i)) < 0) return;
}

void rdwg_append_blank(std::string& text) { text += ' '; }

// TEXT contents that go through the layout: the position code opens the
// gdt font, "|" is its separator, other backslashes go.
#include <cctype>

#include "exchange/text_code_context.h"
#include "exchange/text_codes.h"

namespace {
constexpr char kGdtSeparator = static_cast<char>(173);
}

int rdwg_gdt_codes(std::string& text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '\\') {
      if (rdwg_is_position_code(yv::text_codes::escapeAt(text, i)) != 0) {
        out += "{\\fgdt.shx;j}";
        i += yv::text_codes::kEscapeLength - 1;
      }
      continue;
    }
    out += c == '|' ? kGdtSeparator : c;
  }
  text = std::move(out);
  return static_cast<int>(text.size());
}

int rdwg_number_check(const std::string& text) {
  int count = 0;
  for (const char c : text)
    if (std::isdigit(static_cast<unsigned char>(c)) != 0 || c == '+' || c == '-' || c == '.')
      ++count;
  return count;
}

int rdwg_true() { return 1; }

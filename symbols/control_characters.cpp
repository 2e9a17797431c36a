/*
 * Builds the expanded text in a separate string, one character or its code at a time, then hands
 * it back.
 */
#include "symbols/control_characters.h"

#include <algorithm>
#include <string_view>

#include "base/fixed_text.h"

namespace {

struct Expansion {
  char from;
  std::string_view code;
};
constexpr Expansion kExpansions[] = {{'|', "%%d"}, {'~', "%%p"}, {'`', "%%c"}};

}  // namespace

void Expand_Control_Characters(std::string& text, int& length) {
  const std::size_t n = std::min(text.size(), static_cast<std::size_t>(std::max(length, 0)));
  std::string out;
  for (std::size_t i = 0; i < n; ++i) {
    std::string_view piece(&text[i], 1);
    for (const Expansion& e : kExpansions)
      if (text[i] == e.from) piece = e.code;
    // With 254 characters out, a three-character code would make 257, so the loop ends here; the
    // characters after it are dropped too, even those that would fit.
    if (out.size() + piece.size() > static_cast<std::size_t>(yv::control_characters::kMaxChars))
      break;
    out += piece;
  }
  length = static_cast<int>(out.size());
  // A caller's field keeps its width; a plain text becomes the result.
  if (text.size() > n)
    text = yv::fixedField(out, text.size());
  else
    text = out;
}

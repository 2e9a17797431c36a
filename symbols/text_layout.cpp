/*
 * Applies the text rules that work on offsets and characters, changing the caller's variables in
 * place. Underline_Prefix relies on Percent_Codes_To_Chars leaving "%%U" untouched if that has run
 * first.
 */
#include "symbols/text_layout.h"

#include <cctype>

#include "symbols/text_settings.h"

using namespace yv::text_layout;

void Rotate_Text_Offset(double dx, double dy, double& ox, double& oy) {
  const Text_Settings_Record& t = Text_Settings;
  // The slant shears before the turn: slant 0.25 and offset (0, 4) give a = 1, and a direction of
  // cosine 0, sine 1 then yields (-4, 1).
  const double a = dx + t.slant * dy;
  if (t.horizontal != 0) {
    ox = a;
    oy = dy;
    return;
  }
  ox = a * t.cosine - t.sine * dy;
  oy = a * t.sine + t.cosine * dy;
}

void Percent_Codes_To_Chars(std::string& text, int& n) {
  if (n > static_cast<int>(text.size())) n = static_cast<int>(text.size());
  std::string out;
  out.reserve(static_cast<std::size_t>(n));
  for (int i = 0; i < n; ++i) {
    const char c = text[static_cast<std::size_t>(i)];
    if (c == '%' && i + 1 < n && text[static_cast<std::size_t>(i) + 1] == '%') {
      if (i + 2 >= n) break;  // an unfinished code at the end is dropped
      const char code = static_cast<char>(
          std::tolower(static_cast<unsigned char>(text[static_cast<std::size_t>(i) + 2])));
      const unsigned char replaced = code == 'd'   ? kDegree
                                     : code == 'p' ? kPlusMinus
                                     : code == 'c' ? kDiameter
                                                   : 0;
      // Unknown codes stay, moving on one character at a time: "%%%d" becomes "%" and a degree
      // sign.
      if (replaced != 0) {
        out += static_cast<char>(replaced);
        i += 2;
        continue;
      }
    }
    out += c;
  }
  n = static_cast<int>(out.size());
  text = out;
}

void Chars_To_Stroke_Glyphs(std::string& text, int n) {
  for (int i = 0; i < n && i < static_cast<int>(text.size()); ++i) {
    // Read as unsigned, because codes above 127 would be negative in a signed char and never
    // match.
    unsigned char& c = reinterpret_cast<unsigned char&>(text[static_cast<std::size_t>(i)]);
    if (c == kDegree) c = '|';
    if (c == kPlusMinus) c = '~';
    if (c == kDiameter) c = '`';
  }
}

void Underline_Prefix(const std::string& text, int n, int& count, int& flag2) {
  count = 1;
  if (n <= 3 || static_cast<int>(text.size()) < 3) return;
  if (text[0] != '%' || text[1] != '%' || (text[2] != 'U' && text[2] != 'u')) return;
  count = 4;
  // Only the remainder by 4 is replaced: 6 becomes 5.
  flag2 = (flag2 / 4) * 4 + 1;
}

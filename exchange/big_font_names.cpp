/*
 * Recognises special font names and text styles, and decodes "\U+XXXX" escapes in text. Font names
 * are compared with short fixed lists, while styles are looked up in Rdwg_Text_Styles, whose
 * exists flags and special kinds must be filled in beforehand. The escape services share one
 * parser, and 0 stands for no escape found.
 */
#include <array>
#include <string_view>

#include "base/text_case.h"
#include "exchange/import_text_styles.h"

// The big fonts and font names that texts treat apart (the as_sym, spec
// and extfont big fonts, Greek fonts) and the escapes of characters
// beyond the Western set.
namespace {

// The whole name has to match, in any case: "SPEC.SHX" is found, a name with a folder in front is
// not.
template <std::size_t N>
int anyOf(const std::string& name, const std::array<std::string_view, N>& names) {
  for (std::string_view n : names)
    if (yv::sameIgnoringCase(name, n)) return 1;
  return 0;
}

// The exists flag saves the table search when the drawing has no style of that kind. An unknown
// style gives 0.
int styleKind(const std::string& style, int exists, int kind) {
  if (!exists) return 0;
  const int i = rdwg_find_text_style(style);
  return i >= 0 && Rdwg_Text_Styles.styles[static_cast<std::size_t>(i)].special == kind ? 1 : 0;
}

int hexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// The value of "\U+XXXX" at the start of the view (its six characters and
// four digits present), else 0.
int escapeAt(std::string_view t) {
  // The length test comes first, so the fixed positions below stay inside the view.
  if (t.size() < 7 || t[0] != '\\' || (t[1] != 'U' && t[1] != 'u') || t[2] != '+') return 0;
  int value = 0;
  for (std::size_t i = 3; i < 7; ++i) {
    const int d = hexDigit(t[i]);
    if (d < 0) return 0;
    // For "\U+0416" value runs 0, 4, 65, 1046.
    value = value * 16 + d;
  }
  return value;
}

// Only the first five letters count, so "greeks.shx" is Greek too.
bool beginsGreek(const std::string& name) {
  return name.size() >= 5 && yv::sameIgnoringCase(std::string_view(name).substr(0, 5), "greek");
}

}  // namespace

int rdwg_is_as_sym(const std::string& name) {
  static constexpr std::array<std::string_view, 4> kNames{"as_sym", "as_sym.shx", "asd_bkap",
                                                          "asd_bkap.shx"};
  return anyOf(name, kNames);
}

int rdwg_is_spec(const std::string& name) {
  static constexpr std::array<std::string_view, 3> kNames{"spec", "spec.shx", "special.shx"};
  return anyOf(name, kNames);
}

int rdwg_is_extfont(const std::string& name) {
  static constexpr std::array<std::string_view, 2> kNames{"extfont", "extfont.shx"};
  return anyOf(name, kNames);
}

int rdwg_is_greek(const std::string& style, const std::string& font) {
  return beginsGreek(style) || beginsGreek(font) ? 1 : 0;
}

int rdwg_style_is_as_sym(const std::string& style) {
  return styleKind(style, Rdwg_Text_Styles.asSymExists, yv::text_styles::kAsSym);
}
int rdwg_style_is_spec(const std::string& style) {
  return styleKind(style, Rdwg_Text_Styles.specExists, yv::text_styles::kSpec);
}
int rdwg_style_is_extfont(const std::string& style) {
  return styleKind(style, Rdwg_Text_Styles.extfontExists, yv::text_styles::kExtfont);
}

// Looks only at the start of text; an escape further on gives 0.
int rdwg_unicode_escape(const char* text) { return text ? escapeAt(text) : 0; }

// Gives the first escape from 1024 to 1119, such as 1046 for "\U+0416". Escapes outside that range
// are passed over and the search goes on at the next backslash.
int rdwg_cyrillic_code(const std::string& text) {
  for (std::size_t at = text.find('\\'); at != std::string::npos; at = text.find('\\', at + 1)) {
    const int value = escapeAt(std::string_view(text).substr(at));
    if (value >= 1024 && value <= 1119) return value;
  }
  return 0;
}

// An empty text counts as blank.
int rdwg_text_blank(const std::string& text) {
  return text.find_first_not_of(" \t\r\n\v\f") == std::string::npos ? 1 : 0;
}

#pragma once
// Fixed-width engine texts.
//
// The engine keeps its texts as blank-padded fields of a fixed width (8, 20,
// 32, 72, 80, 224, 256 ... characters). In C++ such a field is a std::string
// whose size() is the field's width: the width travels with the text, as the
// hidden length did. A routine that fills a caller's field keeps its size and
// pads with blanks; inside a routine ordinary C++ strings are used.
#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>

namespace yv {

// A new field of the given width holding text, cut or blank-padded.
inline std::string fixedField(std::string_view text, std::size_t width) {
  std::string field(width, ' ');
  field.replace(0, std::min(text.size(), width), text.substr(0, std::min(text.size(), width)));
  return field;
}

// Blank-padded copy into an existing field: copies min(m, w) characters and
// fills the rest of the field with blanks; the field keeps its width.
inline void assignPadded(std::string& field, std::string_view text) {
  const std::size_t n = std::min(text.size(), field.size());
  std::copy_n(text.begin(), n, field.begin());
  std::fill(field.begin() + static_cast<std::ptrdiff_t>(n), field.end(), ' ');
}

// The text without its trailing blanks (an all-blank field gives "").
inline std::string_view trimmedRight(std::string_view text) {
  const std::size_t end = text.find_last_not_of(' ');
  return end == std::string_view::npos ? std::string_view{} : text.substr(0, end + 1);
}

// The text a field holds, as a string of its own: its characters without
// the trailing blanks.
inline std::string usedText(std::string_view field) { return std::string(trimmedRight(field)); }

// The text of a terminated field: its characters before the first NUL (all
// of them when it has none), without the trailing blanks.
inline std::string usedTextBeforeNul(std::string_view field) {
  return usedText(field.substr(0, std::min(field.find('\0'), field.size())));
}

// A fixed-size character array stored in a record (file layouts, global
// records): blank-padded, not terminated.
template <std::size_t N>
struct FixedChars {
  char chars[N];
  void set(std::string_view text) {
    const std::size_t n = std::min(text.size(), N);
    std::copy_n(text.begin(), n, chars);
    std::fill(chars + n, chars + N, ' ');
  }
  void clear() { std::fill(chars, chars + N, ' '); }
  std::string_view view() const { return std::string_view(chars, N); }
  std::string str() const { return std::string(chars, N); }
};

}  // namespace yv

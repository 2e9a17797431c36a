#pragma once
// Letter case of engine texts. Names of files, folders, fonts and window
// classes compare without regard to case, as the system the drawings come
// from compares them; only ASCII letters change, other bytes stay.
#include <algorithm>
#include <cctype>
#include <string>
#include <string_view>

namespace yv {

inline std::string upperCase(std::string_view text) {
  std::string out(text);
  for (char& c : out) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return out;
}

// Whether two texts are equal but for the case of their ASCII letters.
inline bool sameIgnoringCase(std::string_view a, std::string_view b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
    return std::toupper(static_cast<unsigned char>(x)) ==
           std::toupper(static_cast<unsigned char>(y));
  });
}

}  // namespace yv

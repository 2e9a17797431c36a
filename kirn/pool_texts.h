#pragma once
// Texts of the running program's string pool as the opcodes and built-ins
// use them: a string up to its NUL, and a new string from a text.
#include <algorithm>
#include <string>

#include "kirn/string_pool.h"

namespace yv::kirn {

// String n of the pool up to its NUL (the empty text for a number naming none).
inline std::string poolText(int n) {
  std::string buffer;
  int length = 0;
  Kirn_Get_String(n, buffer, kStringLimit, length);
  return buffer.substr(0, std::min(buffer.find('\0'), buffer.size()));
}

// A new string of the pool holding the text (cut to the longest a string
// holds): its number, -1 when the pool takes no more.
inline int newPoolString(const std::string& text) {
  std::string buffer = text.substr(0, kStringLimit - 1);
  buffer.push_back('\0');
  return Kirn_Put_String(buffer);
}

// The longest text a substring or a join of texts gives.
inline constexpr int kLongestPoolText = 510;

// a then b, cut at the longest text: the characters of b that fit, rather
// than every further character piled into the last position.
inline std::string joinedText(const std::string& a, const std::string& b) {
  std::string joined = a + b;
  if (joined.size() > static_cast<std::size_t>(kLongestPoolText)) joined.resize(kLongestPoolText);
  return joined;
}

}  // namespace yv::kirn

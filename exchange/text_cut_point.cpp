// Where a text may be cut: between whole characters and codes only.
#include <cctype>
#include <cstring>

#include "exchange/text_codes.h"

namespace {

constexpr char kStack = 27;
// Codes whose argument runs to ";".
constexpr const char* kArgumentCodes = "ACcFfHQTWSp";

bool isHex(char c) { return std::isxdigit(static_cast<unsigned char>(c)) != 0; }

// The end of an argument code starting at i: past its ";", or at the
// brace or the end of the text that stops it.
std::size_t argumentEnd(const std::string& text, std::size_t i) {
  for (std::size_t k = i; k < text.size(); ++k) {
    if (text[k] == ';') return k + 1;
    if (text[k] == '{' || text[k] == '}') return k;
  }
  return text.size();
}

// The end of the character or code that starts at i.
std::size_t unitEnd(const std::string& text, std::size_t i) {
  const std::size_t n = text.size();
  const char c = text[i];
  if (c == kStack && i + 2 < n && text[i + 1] == '\\' && text[i + 2] == 'S') {
    const std::size_t semi = text.find(';', i + 3);
    return semi == std::string::npos ? n : semi + 1;
  }
  if (c == '\\' && i + 1 < n) {
    const char code = text[i + 1];
    if ((code == 'U' || code == 'u') && i + 6 < n && text[i + 2] == '+' && isHex(text[i + 3]) &&
        isHex(text[i + 4]) && isHex(text[i + 5]) && isHex(text[i + 6]))
      return i + 7;
    if (code != '\0' && std::strchr(kArgumentCodes, code) != nullptr)
      return argumentEnd(text, i + 2);
    return i + 2;
  }
  if (c == '%' && i + 2 < n && text[i + 1] == '%') {
    std::size_t end = i + 2;
    while (end < n && end < i + 5 && std::isdigit(static_cast<unsigned char>(text[end])) != 0)
      ++end;
    return end > i + 2 ? end : i + 3;
  }
  return i + 1;
}

}  // namespace

std::size_t yv::textCutPoint(const std::string& text, std::size_t limit) {
  if (text.size() <= limit) return text.size();
  std::size_t kept = 0;
  for (std::size_t i = 0; i < text.size();) {
    const std::size_t end = unitEnd(text, i);
    if (end > limit) break;
    kept = end;
    i = end;
  }
  return kept;
}

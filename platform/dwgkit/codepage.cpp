/*
 * Converts text one UTF-8 sequence at a time: decode reads a character and its length, byteOf1252
 * looks for its single byte, and utf8ToCodePage writes that byte or an escape. A length of 0 from
 * decode marks a malformed sequence; the loop then copies one raw byte and tries again at the
 * next, so it advances on every pass. No state is kept between calls.
 */
#include "platform/dwgkit/codepage.h"

#include <cstdint>
#include <cstdio>

namespace pl::dwgkit {
namespace {

// Windows-1252 bytes 0x80..0x9F and the characters they stand for (0: unused).
constexpr char32_t kHigh1252[32] = {0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
                                    0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

int byteOf1252(char32_t c) {
  if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return static_cast<int>(c);
  // The position in the table gives the byte: U+0192 is at index 3, so it becomes 0x83. U+0081 is
  // not in the table and gives -1.
  for (int i = 0; i < 32; ++i) {
    if (kHigh1252[i] != 0 && kHigh1252[i] == c) return 0x80 + i;
  }
  return -1;
}

// Decodes one UTF-8 sequence at text[i]; its length in *length, or 0 when
// the bytes there are no well-formed sequence.
char32_t decode(std::string_view text, std::size_t i, std::size_t* length) {
  // Where char is signed, a byte from 0x80 up would be negative without this cast and pass the
  // ASCII test below.
  const auto b = [&](std::size_t k) { return static_cast<unsigned char>(text[i + k]); };
  const unsigned char first = b(0);
  std::size_t n = 0;
  char32_t c = 0;
  if (first < 0x80) {
    *length = 1;
    return first;
  }
  if ((first & 0xE0) == 0xC0) {
    n = 2;
    c = first & 0x1F;
  } else if ((first & 0xF0) == 0xE0) {
    n = 3;
    c = first & 0x0F;
  } else if ((first & 0xF8) == 0xF0) {
    n = 4;
    c = first & 0x07;
  } else {
    *length = 0;
    return 0;
  }
  // Must come before the loop, which reads up to text[i + n - 1].
  if (i + n > text.size()) {
    *length = 0;
    return 0;
  }
  for (std::size_t k = 1; k < n; ++k) {
    if ((b(k) & 0xC0) != 0x80) {
      *length = 0;
      return 0;
    }
    // Each continuation byte adds six bits: E2 82 AC goes 0x2, 0x82, 0x20AC.
    c = (c << 6) | (b(k) & 0x3F);
  }
  constexpr char32_t kLeast[5] = {0, 0, 0x80, 0x800, 0x10000};
  // Refuses overlong forms, such as C1 81 for 0x41, as well as surrogates and values past
  // U+10FFFF.
  if (c < kLeast[n] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) {
    *length = 0;
    return 0;
  }
  *length = n;
  return c;
}

}  // namespace

std::string utf8ToCodePage(std::string_view text, std::string_view codepage) {
  const bool ansi1252 = codepage.empty() || codepage == "ANSI_1252";
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size();) {
    std::size_t length = 0;
    const char32_t c = decode(text, i, &length);
    if (length == 0) {
      out += text[i];
      ++i;
      continue;
    }
    i += length;
    const int byte = c < 0x80 ? static_cast<int>(c) : ansi1252 ? byteOf1252(c) : -1;
    if (byte >= 0) {
      out += static_cast<char>(byte);
    } else {
      char escape[16];
      // %04X sets a minimum width, so U+1F600 is written with five digits.
      std::snprintf(escape, sizeof escape, "\\U+%04X", static_cast<unsigned>(c));
      out += escape;
    }
  }
  return out;
}

}  // namespace pl::dwgkit

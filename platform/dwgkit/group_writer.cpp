/*
 * Collects DXF groups in one growing string, out_, which the caller reads with bytes or empties
 * with take. Each value method writes its code through code first and then the value, as a line or
 * as raw bytes, so the two stay paired. put and integer choose the form of a value by the reader's
 * valueType, which keeps both sides agreed on the layout. The sentinel is not written here:
 * binarySentinel hands it to whoever puts the file together.
 */
#include "platform/dwgkit/group_writer.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "platform/dwgkit/group_reader.h"

namespace pl::dwgkit {
namespace {

constexpr std::string_view kSentinel{"AutoCAD Binary DXF\r\n\x1a\0", 22};
// These two count on the scale of WriteForm::release and mark where the group codes and the text
// encoding change.
constexpr int kAC1012 = 5;
constexpr int kAC1021 = 9;

// Windows-1252 bytes 0x80..0x9F and the characters they stand for (0: unused).
constexpr char32_t kHigh1252[32] = {0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
                                    0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

// Six bits go into each byte after the first: 0x20AC becomes E2 82 AC.
void appendUtf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

// The character of a "\U+XXXX" escape at text[i], 0 when there is none.
char32_t escapeAt(std::string_view text, std::size_t i) {
  // An escape is exactly seven characters long, so "\U+0041" is 'A' and one cut off by the end of
  // the text stays as written. "\U+0000" also gives 0 and is therefore left alone.
  if (text.substr(i, 3) != "\\U+" || i + 7 > text.size()) return 0;
  char32_t c = 0;
  for (std::size_t k = i + 3; k < i + 7; ++k) {
    const char d = text[k];
    int v = -1;
    if (d >= '0' && d <= '9') v = d - '0';
    if (d >= 'a' && d <= 'f') v = d - 'a' + 10;
    if (d >= 'A' && d <= 'F') v = d - 'A' + 10;
    if (v < 0) return 0;
    c = c * 16 + static_cast<char32_t>(v);
  }
  // Surrogates are no characters; the escape stays as written.
  return (c >= 0xD800 && c <= 0xDFFF) ? 0 : c;
}

}  // namespace

std::string codePageToUtf8(std::string_view text) {
  // Plain ASCII without escapes is the same in both.
  if (std::all_of(text.begin(), text.end(),
                  [](char c) { return static_cast<unsigned char>(c) < 0x80 && c != '\\'; }))
    return std::string(text);
  std::string out;
  out.reserve(text.size() + 8);
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto byte = static_cast<unsigned char>(text[i]);
    if (const char32_t c = escapeAt(text, i); c != 0) {
      appendUtf8(out, c);
      // With the loop's own step this passes the seven characters of the escape.
      i += 6;
    } else if (byte >= 0x80 && byte < 0xA0) {
      // The five unused bytes have no character: kept as the C1 controls.
      appendUtf8(out, kHigh1252[byte - 0x80] ? kHigh1252[byte - 0x80] : byte);
    } else {
      // Outside 0x80..0x9F a Windows-1252 byte equals its Unicode number: E9 becomes C3 A9.
      appendUtf8(out, byte);
    }
  }
  return out;
}

std::string realText(double value, int decimals) {
  if (!std::isfinite(value)) value = 0;
  // The same digits as "%.*f", without the formatting machinery of printf.
  char text[400];
  const auto end = std::to_chars(text, text + sizeof text, value, std::chars_format::fixed,
                                 std::clamp(decimals, 0, 16));
  std::string s(text, end.ec == std::errc() ? end.ptr : text);
  const std::size_t point = s.find('.');
  if (point != std::string::npos) {
    // "2.5000" becomes "2.5" and "3.0000" becomes "3.0". Without a point nothing is cut, or "100"
    // would lose its zeros.
    std::size_t end = s.size();
    while (end > point + 2 && s[end - 1] == '0') --end;
    s.resize(end);
  }
  // A small negative value can round to zero: -0.0001 with two decimals arrives here as "-0.0" and
  // leaves as "0.0".
  if (s == "-0" || s == "-0.0") s = s.substr(1);
  return s;
}

GroupWriter::GroupWriter(const WriteForm& form) : form_(form) {}

std::string_view binarySentinel() { return kSentinel; }

void GroupWriter::line(std::string_view value) {
  out_ += value;
  out_ += '\n';
}

// size must not exceed 8, the length of the buffer.
void GroupWriter::little(std::uint64_t bits, int size) {
  char bytes[8];
  for (int i = 0; i < size; ++i) bytes[i] = static_cast<char>((bits >> (8 * i)) & 0xFF);
  out_.append(bytes, static_cast<std::size_t>(size));
}

void GroupWriter::code(int c) {
  if (!form_.binary) {
    // "%3d": right-aligned in three columns.
    char digits[16];
    const auto end = std::to_chars(digits, digits + sizeof digits, c).ptr;
    const std::size_t n = static_cast<std::size_t>(end - digits);
    if (n < 3) out_.append(3 - n, ' ');
    out_.append(digits, n);
    out_ += '\n';
    return;
  }
  // Two-byte codes from AC1012 on: ezdxf and the current reference read so.
  if (form_.release >= kAC1012) {
    little(static_cast<std::uint64_t>(c), 2);
  } else if (c < 255) {
    out_ += static_cast<char>(c);
  } else {
    // Older binary files escape the larger codes: 255, then two bytes.
    out_ += static_cast<char>(0xFF);
    out_ += static_cast<char>(c & 0xFF);
    out_ += static_cast<char>((c >> 8) & 0xFF);
  }
}

void GroupWriter::text(int c, std::string_view value) {
  code(c);
  // v only views its text, so converted and clean must live until the value is written.
  const std::string converted = form_.release >= kAC1021 ? codePageToUtf8(value) : std::string();
  std::string_view v = form_.release >= kAC1021 ? std::string_view(converted) : value;
  // A line break or a zero byte would end the value early.
  std::string clean;
  // This comes after the conversion, so that a break born from an escape such as "\U+000A" is
  // caught too. The length 3 is needed to include the zero byte in the search.
  if (v.find_first_of(std::string_view("\r\n\0", 3)) != std::string_view::npos) {
    clean.assign(v);
    for (char& ch : clean) {
      if (ch == '\r' || ch == '\n' || ch == '\0') ch = ' ';
    }
    v = clean;
  }
  if (form_.binary) {
    out_ += v;
    out_ += '\0';
  } else {
    line(v);
  }
}

void GroupWriter::real(int c, double value) {
  code(c);
  // The reader refuses infinities and NaN, so a value of that kind would make the whole file
  // unreadable.
  if (!std::isfinite(value)) value = 0;
  if (form_.binary) {
    std::uint64_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    little(bits, 8);
  } else {
    line(realText(value, form_.decimals));
  }
}

void GroupWriter::integer(int c, std::int64_t value) {
  const ValueType type = valueType(c);
  code(c);
  if (!form_.binary) {
    // A 16-bit code wraps as it would in binary: 70000 is written as 4464.
    line(std::to_string(type == ValueType::Int16  ? static_cast<std::int16_t>(value)
                        : type == ValueType::Bool ? static_cast<std::int64_t>(value != 0)
                                                  : value));
    return;
  }
  // The last case serves Int64. The code must be of an integer type, since a reader would take the
  // eight bytes under a text or real code for something else.
  const int size = type == ValueType::Int16   ? 2
                   : type == ValueType::Int32 ? 4
                   : type == ValueType::Bool  ? 1
                                              : 8;
  little(static_cast<std::uint64_t>(value), size);
}

void GroupWriter::handle(int c, adHandle h) { text(c, adHandleToHex(h)); }

void GroupWriter::point(int c, const adPoint& p, bool withZ) {
  real(c, p.x);
  real(c + 10, p.y);
  if (withZ) real(c + 20, p.z);
}

void GroupWriter::put(const adGroup& g) {
  switch (valueType(g.code)) {
    case ValueType::Text: text(g.code, g.text); break;
    case ValueType::Real: real(g.code, g.real); break;
    case ValueType::Int16:
    case ValueType::Int32:
    case ValueType::Int64:
    case ValueType::Bool: integer(g.code, g.integer); break;
    case ValueType::Binary: {
      // A chunk holds at most 127 bytes: longer data goes as several groups
      // of the same code, one after another.
      constexpr std::size_t kChunk = 127;
      std::size_t at = 0;
      // The body runs once even for empty data, so the group itself is kept. 300 bytes go out as
      // chunks of 127, 127 and 46.
      do {
        const std::size_t n = std::min(kChunk, g.text.size() - at);
        code(g.code);
        if (form_.binary) {
          out_ += static_cast<char>(n);
          out_.append(g.text, at, n);
        } else {
          static const char digits[] = "0123456789ABCDEF";
          std::string hex;
          for (std::size_t k = at; k < at + n; ++k) {
            const auto ch = static_cast<unsigned char>(g.text[k]);
            hex += digits[ch >> 4];
            hex += digits[ch & 15];
          }
          line(hex);
        }
        at += n;
      } while (at < g.text.size());
      break;
    }
  }
}

}  // namespace pl::dwgkit

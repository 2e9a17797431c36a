/*
 * Checks the form of number words and converts them to 32 bits. Both parsers test the spelling
 * themselves before std::from_chars does the conversion, and a hexadecimal word given as a real
 * goes through the integer parser. The output value is written only when the status is Ok.
 */
#include "tools/kirnasm/operand_literals.h"

#include <bit>
#include <charconv>
#include <string>

namespace yv::kirnasm {

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Takes an optional sign off the front of the word; true for a minus.
bool takeSign(std::string_view& word) {
  if (word.empty() || (word[0] != '+' && word[0] != '-')) return false;
  const bool negative = word[0] == '-';
  word.remove_prefix(1);
  return negative;
}

bool isHex(std::string_view word) {
  // The view is a copy, so the caller's word keeps its sign.
  takeSign(word);
  return word.size() > 1 && word[0] == '0' && (word[1] == 'x' || word[1] == 'X');
}

// Skips a run of digits; false when there was none.
bool skipDigits(std::string_view text, std::size_t& at) {
  const std::size_t start = at;
  while (at < text.size() && isDigit(text[at])) ++at;
  return at > start;
}

// [+-] (digits [. [digits]] | . digits) [(e|E) [+-] digits]
bool isDecimalReal(std::string_view word) {
  takeSign(word);
  std::size_t at = 0;
  const bool whole = skipDigits(word, at);
  bool fraction = false;
  if (at < word.size() && word[at] == '.') {
    ++at;
    fraction = skipDigits(word, at);
  }
  // This refuses "." and "e5", while "5." and ".5" pass.
  if (!whole && !fraction) return false;
  if (at < word.size() && (word[at] == 'e' || word[at] == 'E')) {
    ++at;
    if (at < word.size() && (word[at] == '+' || word[at] == '-')) ++at;
    if (!skipDigits(word, at)) return false;
  }
  return at == word.size();
}

}  // namespace

bool startsLikeNumber(std::string_view word) {
  return !word.empty() && (isDigit(word[0]) || word[0] == '+' || word[0] == '-' || word[0] == '.');
}

Literal_Status parseInt32(std::string_view word, std::int32_t& value) {
  const bool hex = isHex(word);
  const bool negative = takeSign(word);
  if (hex) word.remove_prefix(2);
  // Catches words with no digits left, such as "-" and "0x".
  if (word.empty()) return Literal_Status::Bad;
  for (const char c : word) {
    const bool hexDigit = (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
    if (!isDigit(c) && !(hex && hexDigit)) return Literal_Status::Bad;
  }
  // The 64 bits leave room to hold a value just past the 32-bit range and compare it with the
  // limit.
  std::uint64_t magnitude = 0;
  const auto [end, ec] =
      std::from_chars(word.data(), word.data() + word.size(), magnitude, hex ? 16 : 10);
  if (ec == std::errc::result_out_of_range) return Literal_Status::Out_Of_Range;
  if (ec != std::errc() || end != word.data() + word.size()) return Literal_Status::Bad;
  // A hexadecimal word without a minus gives its 32 bits; every other form
  // is a signed value.
  const std::uint64_t limit = negative ? 0x80000000u : (hex ? 0xFFFFFFFFu : 0x7FFFFFFFu);
  if (magnitude > limit) return Literal_Status::Out_Of_Range;
  // Unsigned subtraction wraps, so the low 32 bits are the two's complement: a magnitude of 5 with
  // a minus gives 0xFFFFFFFB, which is -5.
  const std::uint32_t bits = static_cast<std::uint32_t>(negative ? 0 - magnitude : magnitude);
  value = static_cast<std::int32_t>(bits);
  return Literal_Status::Ok;
}

Literal_Status parseRealBits(std::string_view word, std::int32_t& bits) {
  if (isHex(word)) return parseInt32(word, bits);
  // The check comes first because from_chars would also accept "inf" and "nan".
  if (!isDecimalReal(word)) return Literal_Status::Bad;
  // from_chars takes no leading plus.
  if (word[0] == '+') word.remove_prefix(1);
  float real = 0;
  const auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), real);
  if (ec == std::errc::result_out_of_range) return Literal_Status::Out_Of_Range;
  if (ec != std::errc() || end != word.data() + word.size()) return Literal_Status::Bad;
  bits = std::bit_cast<std::int32_t>(real);
  return Literal_Status::Ok;
}

}  // namespace yv::kirnasm

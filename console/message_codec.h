#pragma once
// The stored form of a prompt-file record: 72 bytes, the used part scrambled
// by a per-byte transform that depends only on the byte's position, the rest
// filled with the fill byte (NUL). Printable characters (32 to 126) map to
// bytes 128 to 222, so a stored used byte is never NUL or blank and the used
// length can be found by stepping back over the fill.
#include <array>
#include <cstddef>
#include <string_view>

namespace yv {

inline constexpr int kMessageRecordLength = 72;
inline constexpr char kMessageFill = '\0';

namespace detail {
inline constexpr int kPrintableFirst = 32;
inline constexpr int kPrintableCount = 95;
inline constexpr int kStoredFirst = 128;
inline constexpr int positionShift(int position) { return (position * 37 + 11) % kPrintableCount; }
}  // namespace detail

// Stored byte of a printable character at a 1-based position of the record.
inline constexpr unsigned char scrambleMessageByte(unsigned char c, int position) {
  const int plain = static_cast<int>(c) - detail::kPrintableFirst;
  return static_cast<unsigned char>(
      detail::kStoredFirst + (plain + detail::positionShift(position)) % detail::kPrintableCount);
}

// The character restored from a stored byte; bytes outside the stored range
// are returned unchanged.
inline constexpr unsigned char restoreMessageByte(unsigned char b, int position) {
  const int stored = static_cast<int>(b) - detail::kStoredFirst;
  if (stored < 0 || stored >= detail::kPrintableCount) return b;
  return static_cast<unsigned char>(
      detail::kPrintableFirst +
      (stored - detail::positionShift(position) + detail::kPrintableCount) %
          detail::kPrintableCount);
}

// One stored record of a text of at most 72 printable characters (trailing
// blanks are not stored: they become fill).
inline std::array<char, kMessageRecordLength> encodeMessageRecord(std::string_view text) {
  std::array<char, kMessageRecordLength> record{};
  record.fill(kMessageFill);
  std::size_t used = text.size() < kMessageRecordLength ? text.size() : kMessageRecordLength;
  while (used > 0 && text[used - 1] == ' ') --used;
  for (std::size_t i = 0; i < used; ++i) {
    record[i] = static_cast<char>(
        scrambleMessageByte(static_cast<unsigned char>(text[i]), static_cast<int>(i) + 1));
  }
  return record;
}

}  // namespace yv

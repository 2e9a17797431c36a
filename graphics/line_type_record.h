#pragma once
// One line type as the line-type table keeps it and drawing files carry it:
// a 1024-byte record of 256 words. Texts are packed four characters to a
// word, the first character in the lowest byte; a zero byte reads as a blank.
// Reals are kept as they lie in memory (a double's low word first).
#include <cstdint>
#include <cstring>
#include <string>

namespace yv::line_type {
inline constexpr int kRecordBytes = 1024, kRecordWords = 256, kRecordsPerPage = 4;
inline constexpr int kMaxTypes = 2048;  // numbers 0 .. 2047
inline constexpr int kLastBuiltIn = 17, kFirstUser = 18;
inline constexpr int kLastDash = 8;  // 1..8 dash patterns, 9..17 symbol line types
inline constexpr int kNameChars = 64, kTextChars = 256, kComponentNameChars = 32;
inline constexpr int kMaxElements = 13, kElementSlots = 14;
// A composite type has up to 16 components, as many as a line-style file's
// compound style: their names fill the text field and run on over the
// element fields (which a composite does not use), their numbers, offsets
// and pens the 16 words from 576, 640 and 704.
inline constexpr int kMaxComponents = 16;

// Byte offsets of the fields.
inline constexpr int kName = 0;
inline constexpr int kText = 64;
inline constexpr int kElementLengths = 320;  // 13 doubles, fractions of the pattern length
inline constexpr int kElementFont = 424;     // 14 words: symbol file of the element's text
inline constexpr int kTextPosition =
    480;                                 // 14 words: position of the text in the text field, from 1
inline constexpr int kTextLength = 536;  // 14 words: length of the text, 0 none
inline constexpr int kComponentType = 576;    // 16 words: line type of component k (< 0 unresolved)
inline constexpr int kTextAlong = 592;        // 14 floats
inline constexpr int kComponentOffset = 640;  // 16 floats
inline constexpr int kTextAcross = 648;       // 14 floats
inline constexpr int kComponentPen = 704;     // 16 words, -1 the pen in effect
inline constexpr int kTextHeight = 760;       // 14 floats
inline constexpr int kTextPlace = 816;        // 13 floats, worked out when the type is prepared
inline constexpr int kCapFlags = 832;
inline constexpr int kCapPen = 836;
inline constexpr int kCapStyle = 840;
inline constexpr int kCompositeStyle = 844;
inline constexpr int kElementCount = 872;
inline constexpr int kDefaultPen = 876;
inline constexpr int kDefaultStyle = 880;
inline constexpr int kApplyDefaults = 884;  // 1 = apply the defaults without asking
inline constexpr int kContinuous = 888;
inline constexpr int kInSegment = 892;
inline constexpr int kTextFlag = 1004;       // above 0: the type has texts
inline constexpr int kPatternLength = 1008;  // double
inline constexpr int kReselect = 1016;
inline constexpr int kComponentCount = 1020;  // above 0: composite type
}  // namespace yv::line_type

struct Line_Type_Record {
  std::int32_t w[yv::line_type::kRecordWords] = {};

  int word(int offset) const { return w[offset / 4]; }
  void setWord(int offset, int value) { w[offset / 4] = value; }
  float real4(int offset) const {
    float f = 0;
    std::memcpy(&f, &w[offset / 4], sizeof f);
    return f;
  }
  void setReal4(int offset, float f) { std::memcpy(&w[offset / 4], &f, sizeof f); }
  double real8(int offset) const {
    double d = 0;
    std::memcpy(&d, &w[offset / 4], sizeof d);
    return d;
  }
  void setReal8(int offset, double d) { std::memcpy(&w[offset / 4], &d, sizeof d); }

  // n characters from a byte offset (a zero byte reads as a blank).
  std::string chars(int offset, int n) const {
    std::string t(static_cast<std::size_t>(n), ' ');
    for (int i = 0; i < n; ++i) {
      const auto word = static_cast<std::uint32_t>(w[(offset + i) / 4]);
      const char c = static_cast<char>((word >> (8 * ((offset + i) % 4))) & 0xffu);
      if (c != '\0') t[static_cast<std::size_t>(i)] = c;
    }
    return t;
  }
  // Packs the text blank-padded into n characters from a byte offset.
  void setChars(int offset, const std::string& text, int n) {
    for (int i = 0; i < n; ++i) {
      const unsigned char c = i < static_cast<int>(text.size())
                                  ? static_cast<unsigned char>(text[static_cast<std::size_t>(i)])
                                  : ' ';
      const int k = (offset + i) / 4, shift = 8 * ((offset + i) % 4);
      auto word = static_cast<std::uint32_t>(w[k]);
      word = (word & ~(0xffu << shift)) | (std::uint32_t{c} << shift);
      w[k] = static_cast<std::int32_t>(word);
    }
  }

  std::string name() const { return chars(yv::line_type::kName, yv::line_type::kNameChars); }
  int elementCount() const { return word(yv::line_type::kElementCount); }
  int componentCount() const { return word(yv::line_type::kComponentCount); }
  bool composite() const { return componentCount() > 0; }
  bool hasTexts() const { return word(yv::line_type::kTextFlag) > 0; }
  double patternLength() const { return real8(yv::line_type::kPatternLength); }
  // Element i = 1..13, component k = 1..8.
  double elementLength(int i) const { return real8(yv::line_type::kElementLengths + 8 * (i - 1)); }
  void setElementLength(int i, double d) {
    setReal8(yv::line_type::kElementLengths + 8 * (i - 1), d);
  }
  int elementFont(int i) const { return word(yv::line_type::kElementFont + 4 * (i - 1)); }
  void setElementFont(int i, int f) { setWord(yv::line_type::kElementFont + 4 * (i - 1), f); }
  int component(int k) const { return word(yv::line_type::kComponentType + 4 * (k - 1)); }
  void setComponent(int k, int n) { setWord(yv::line_type::kComponentType + 4 * (k - 1), n); }
  std::string componentName(int k) const {
    return chars(yv::line_type::kText + yv::line_type::kComponentNameChars * (k - 1),
                 yv::line_type::kComponentNameChars);
  }
  bool operator==(const Line_Type_Record&) const = default;
};
static_assert(sizeof(Line_Type_Record) == yv::line_type::kRecordBytes);

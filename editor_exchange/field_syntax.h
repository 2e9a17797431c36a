// The field syntax of the files the rich-text editor and the main program
// exchange (the start-up file and the exchange file): a field opens with "#"
// and closes with "$", "&" makes the next character literal, a field may hold
// nested fields, and flag characters give a value by their place in a small
// alphabet. Both programs read and write these files with the routines here.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>

namespace yve {

using Colour = std::uint32_t;  // red in the low byte, then green, then blue

// The text font of a start-up file and of the exchange record.
struct FontBlock {
  char face[32] = "Arial";  // at most 31 characters, terminated
  int size = 14;            // points
  int pen = 3;              // index into the palette
  int bold = 0, italic = 0, underline = 0, strikeout = 0;
  int position = 0;  // 0 normal, 1 superscript, 2 subscript
  double width_factor = 0.0;
  friend bool operator==(const FontBlock&, const FontBlock&) = default;
};

// Sets the face, cut to 31 characters.
void set_face(FontBlock& font, const std::string& face);

// Flag alphabets: a character's value is its place in the alphabet.
inline constexpr const char* kFlagW = "-W";
inline constexpr const char* kFlagB = "-B";
inline constexpr const char* kFlagI = "-I";
inline constexpr const char* kFlagU = "-U";
inline constexpr const char* kFlagS = "-S";
inline constexpr const char* kFlagD = "-D";
inline constexpr const char* kFlagL = "-L";
inline constexpr const char* kFlagN = "-N";
inline constexpr const char* kFlagUD = "-UD";  // position: normal, up, down
inline constexpr const char* kFlagSD = "-SD";  // state: none, set, default

// The longest text a number field or a path field holds, with its end.
inline constexpr int kFieldTextSize = 280;

// A file being read field by field. Every read stops at the end of the file:
// texts read there come out empty and numbers keep their values.
class FieldReader {
 public:
  explicit FieldReader(std::FILE* file) : file_(file) {}
  bool at_end() const { return ended_; }

  // Reads until a "#" has been read; false when the file ended first.
  bool skip_to_field();
  // Reads until a "$" has been read; false when the file ended first.
  bool skip_past_field();
  // The text up to the next "$" that is not escaped, at most size-1
  // characters kept; the "$" stays for the next skip_past_field.
  std::string read_text_field(int size);
  void read_text_field(char* buffer, int size);
  // A text field parsed as a whole or a real number; unchanged when it does
  // not parse.
  void read_int_field(int& value);
  void read_double_field(double& value);
  // One character: its place in the alphabet, or 0 when it is not in it.
  int read_flag_char(const char* alphabet);
  // Whether the field now open holds a nested field (an unescaped "#" before
  // its unescaped "$"); the reading position does not move.
  bool field_has_group();
  // Three fields red, green and blue, each taken modulo 256.
  void read_colour_field(Colour& colour);
  void read_font_block(FontBlock& font);

 private:
  int get();
  void unget(int c);

  std::FILE* file_;
  bool ended_ = false;
};

// Writes text with "&" before every "#", "$" and "&"; the length written.
int write_escaped(std::FILE* file, const std::string& text);
// "#" red "$" "#" green "$" "#" blue "$", each "%03d".
void write_colour_fields(std::FILE* file, Colour colour);
// The five fields of a font block, the face padded to 31 characters.
void write_font_block(std::FILE* file, const FontBlock& font);
// The flag character of a value in an alphabet ("-" outside it).
char flag_char(const char* alphabet, int value);

inline Colour colour_of(int red, int green, int blue) {
  auto byte = [](int v) { return static_cast<Colour>(((v % 256) + 256) % 256); };
  return byte(blue) << 16 | byte(green) << 8 | byte(red);
}

}  // namespace yve

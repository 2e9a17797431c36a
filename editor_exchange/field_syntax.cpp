#include "editor_exchange/field_syntax.h"

#include <cstring>

namespace yve {

void set_face(FontBlock& font, const std::string& face) {
  std::snprintf(font.face, sizeof font.face, "%s", face.c_str());
}

int FieldReader::get() {
  if (ended_) return EOF;
  const int c = std::fgetc(file_);
  if (c == EOF) ended_ = true;
  return c;
}

void FieldReader::unget(int c) {
  if (c != EOF) std::ungetc(c, file_);
}

bool FieldReader::skip_to_field() {
  for (int c = get(); c != EOF; c = get())
    if (c == '#') return true;
  return false;
}

bool FieldReader::skip_past_field() {
  for (int c = get(); c != EOF; c = get())
    if (c == '$') return true;
  return false;
}

std::string FieldReader::read_text_field(int size) {
  std::string text;
  for (int c = get(); c != EOF; c = get()) {
    if (c == '$') {
      unget(c);
      break;
    }
    if (c == '&') {
      c = get();
      if (c == EOF) break;
    }
    if (static_cast<int>(text.size()) < size - 1) text += static_cast<char>(c);
  }
  return text;
}

void FieldReader::read_text_field(char* buffer, int size) {
  const std::string text = read_text_field(size);
  std::memcpy(buffer, text.c_str(), text.size() + 1);
}

void FieldReader::read_int_field(int& value) {
  const std::string text = read_text_field(kFieldTextSize);
  int parsed = 0;
  if (std::sscanf(text.c_str(), "%d", &parsed) == 1) value = parsed;
}

void FieldReader::read_double_field(double& value) {
  const std::string text = read_text_field(kFieldTextSize);
  double parsed = 0;
  if (std::sscanf(text.c_str(), "%lf", &parsed) == 1) value = parsed;
}

int FieldReader::read_flag_char(const char* alphabet) {
  const int c = get();
  if (c == EOF || c == '\0') return 0;
  const char* at = std::strchr(alphabet, c);
  return at ? static_cast<int>(at - alphabet) : 0;
}

bool FieldReader::field_has_group() {
  const long start = std::ftell(file_);
  const bool wasEnded = ended_;
  bool group = false;
  for (int c = get(); c != EOF && c != '$'; c = get()) {
    if (c == '&') {
      if (get() == EOF) break;
    } else if (c == '#') {
      group = true;
      break;
    }
  }
  // Back where the field began: the scan consumed nothing.
  std::clearerr(file_);
  if (start >= 0) std::fseek(file_, start, SEEK_SET);
  ended_ = wasEnded;
  return group;
}

void FieldReader::read_colour_field(Colour& colour) {
  int rgb[3] = {0, 0, 0};
  for (int& v : rgb) {
    skip_to_field();
    read_int_field(v);
    skip_past_field();
  }
  colour = colour_of(rgb[0], rgb[1], rgb[2]);
}

void FieldReader::read_font_block(FontBlock& font) {
  skip_to_field();
  read_text_field(font.face, sizeof font.face);
  skip_past_field();
  skip_to_field();
  read_int_field(font.size);
  skip_past_field();
  skip_to_field();
  font.bold = read_flag_char(kFlagB);
  font.italic = read_flag_char(kFlagI);
  font.underline = read_flag_char(kFlagU);
  font.strikeout = read_flag_char(kFlagS);
  font.position = read_flag_char(kFlagUD);
  skip_past_field();
  skip_to_field();
  read_int_field(font.pen);
  skip_past_field();
  skip_to_field();
  read_double_field(font.width_factor);
  skip_past_field();
}

int write_escaped(std::FILE* file, const std::string& text) {
  int written = 0;
  for (char c : text) {
    if (c == '#' || c == '$' || c == '&') {
      std::fputc('&', file);
      ++written;
    }
    std::fputc(c, file);
    ++written;
  }
  return written;
}

void write_colour_fields(std::FILE* file, Colour colour) {
  std::fprintf(file, "#%03d$#%03d$#%03d$", static_cast<int>(colour & 0xFF),
               static_cast<int>(colour >> 8 & 0xFF), static_cast<int>(colour >> 16 & 0xFF));
}

char flag_char(const char* alphabet, int value) {
  const int n = static_cast<int>(std::strlen(alphabet));
  return value >= 0 && value < n ? alphabet[value] : '-';
}

void write_font_block(std::FILE* file, const FontBlock& font) {
  std::fputc('#', file);
  const int length = write_escaped(file, font.face);
  std::fputc('$', file);
  for (int i = length; i < 31; ++i) std::fputc(' ', file);
  std::fprintf(file, "#%02d$", font.size);
  std::fprintf(file, "#%c%c%c%c%c$", flag_char(kFlagB, font.bold), flag_char(kFlagI, font.italic),
               flag_char(kFlagU, font.underline), flag_char(kFlagS, font.strikeout),
               flag_char(kFlagUD, font.position));
  std::fprintf(file, "#%02d$", font.pen);
  std::fprintf(file, "#%.2lf$", font.width_factor);
}

}  // namespace yve

/*
 * Writes the paragraphs and the format settings of the one shared document as readable text,
 * changing nothing in it. Both dumps run the same way: open_dump turns the mode into a file
 * handle, a loop prints one numbered block for each paragraph or setting, and end_line closes the
 * section with a ruled line. A section therefore has a visible end even when several are appended
 * to one file.
 */
#include "editor/debug_dumps.h"

#include <cstdio>

#include "editor/document.h"

namespace yve {
namespace {

constexpr int kDumpWidth = 80;  // characters a dump line shows

// The mode is checked before fopen, so an unknown mode cannot truncate an existing file. The null
// it gives looks the same to the dumps as a failed open, and they return 0 for both.
std::FILE* open_dump(const std::string& file_name, int mode) {
  if (mode != 0 && mode != 1) return nullptr;
  return std::fopen(file_name.c_str(), mode == 0 ? "w" : "a");
}

void end_line(std::FILE* f) { std::fprintf(f, "[End] %s\n\n", std::string(102, '-').c_str()); }

// The table is indexed by the state's number, so its order has to follow the numbering of the
// states. A number outside 0 to 2 prints as the first name instead of reading past the table.
const char* state_name(int s) {
  static const char* const names[] = {"FS_NONE", "FS_SET", "FS_DEFAULT"};
  return s >= 0 && s <= 2 ? names[s] : "FS_NONE";
}

const char* position_name(int p) {
  static const char* const names[] = {"NORMAL", "SUPERSCRIPT", "SUBSCRIPT"};
  return p >= 0 && p <= 2 ? names[p] : "NORMAL";
}

char sign(int on) { return on ? '+' : '-'; }

}  // namespace

int dump_paragraphs(const std::string& file_name, int mode) {
  std::FILE* f = open_dump(file_name, mode);
  if (f == nullptr) return 0;
  const std::vector<std::string>& paragraphs = doc().paragraphs;
  for (std::size_t i = 0; i < paragraphs.size(); ++i) {
    const std::string& text = paragraphs[i];
    const int n = static_cast<int>(text.size());
    // Rounds the length up to whole lines of 80: 81 characters give 80 * (80 / 80 + 1) = 160, with
    // 78 clear after the terminator. An empty paragraph still gets one line, because -1 / 80
    // truncates to 0.
    const int c_size = kDumpWidth * ((n - 1) / kDumpWidth + 1);
    std::fprintf(f, "[Paragraph %d] num_chars: %d clear: %d c_size: %d\n", static_cast<int>(i), n,
                 c_size - n - 1, c_size);
    std::fputs("[String] c: {", f);
    for (int j = 0; j < c_size; ++j) {
      if (j < n)
        std::fputc(text[static_cast<std::size_t>(j)], f);
      else
        std::fputs(j == n ? "\\0" : ".", f);
      // Breaks after each full 80 cells except the last, and the indent puts the next bar under
      // the opening brace.
      if ((j + 1) % kDumpWidth == 0 && j + 1 < c_size) std::fputs("|\n            |", f);
    }
    std::fputs("}\n\n", f);
  }
  end_line(f);
  std::fclose(f);
  return 1;
}

int dump_format_settings(const std::string& file_name, int mode) {
  std::FILE* f = open_dump(file_name, mode);
  if (f == nullptr) return 0;
  const std::vector<FormatSetting>& settings = doc().formats.settings();
  // The dump's order of the attributes, with their labels.
  struct Label {
    int attribute;
    const char* label;
  };
  static const Label labels[] = {
      {A_SIZE, "set_size:        "},       {A_BOLD, "set_bold:        "},
      {A_ITALIC, "set_italic:      "},     {A_UNDERLINE, "set_underline:   "},
      {A_STRIKEOUT, "set_strikeout:   "},  {A_NAME, "set_name:        "},
      {A_COLOUR, "set_colour:      "},     {A_POSITION, "set_position:    "},
      {A_WIDTH_SCALE, "set_width_scale: "}};
  for (std::size_t i = 0; i < settings.size(); ++i) {
    const FormatSetting& s = settings[i];
    std::fprintf(f, "[Format Setting %d] p: %d c: %d\n", static_cast<int>(i), s.p, s.c);
    for (const Label& l : labels)
      std::fprintf(f, "%s%s\n", l.label, state_name(s.states[l.attribute]));
    const Format& v = s.values;
    // Values are printed for attributes in state FS_SET alone; the other states show just by name
    // in the list above.
    auto set = [&](int attribute) { return s.states[attribute] == FS_SET; };
    if (set(A_SIZE)) std::fprintf(f, "Size: %d\n", v.size);
    if (set(A_BOLD)) std::fprintf(f, "Bold: %c\n", sign(v.bold));
    if (set(A_ITALIC)) std::fprintf(f, "Italic: %c\n", sign(v.italic));
    if (set(A_UNDERLINE)) std::fprintf(f, "Underline: %c\n", sign(v.underline));
    if (set(A_STRIKEOUT)) std::fprintf(f, "Strikeout: %c\n", sign(v.strikeout));
    if (set(A_NAME)) std::fprintf(f, "Name: %s\n", v.name);
    // The lowest byte is printed first, so 0x0000FF comes out as 255 0 0.
    if (set(A_COLOUR))
      std::fprintf(f, "Colour: %d %d %d\n", static_cast<int>(v.colour & 0xFF),
                   static_cast<int>(v.colour >> 8 & 0xFF), static_cast<int>(v.colour >> 16 & 0xFF));
    if (set(A_POSITION)) std::fprintf(f, "Position: %s\n", position_name(v.position));
    if (set(A_WIDTH_SCALE)) std::fprintf(f, "Width Scale: %d\n", v.width_scale);
    std::fputc('\n', f);
  }
  end_line(f);
  std::fclose(f);
  return 1;
}

}  // namespace yve

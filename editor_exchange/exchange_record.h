// The exchange record: one text block as the editor and the main program
// pass it to each other in a file, with its box, spacing, border, scale and
// default font, where it lies in the drawing, and its text as positioned
// pieces of uniform format.
#pragma once

#include <array>
#include <cstdio>
#include <string>
#include <vector>

#include "editor_exchange/field_syntax.h"

namespace yve {

inline constexpr const char* kExchangeMagic = "YVE051444500";
inline constexpr int kExchangeVersion = 4;
inline constexpr int kLineTextSize = 280;  // the longest line text read, with its end
inline constexpr int kItemTextSize = 81;

// Content flags.
inline constexpr int kForDrawing = 1;      // the text may be inserted into the drawing
inline constexpr int kForEditor = 2;       // the editor may read the text
inline constexpr int kSymbolsDeleted = 4;  // the text's symbols left the drawing

// The states of a format setting, size, bold, italic, underline, strikeout,
// face, colour, position and width scale in this order: 0 none, 1 set,
// 2 default. The two numbers are written 0 and not used.
struct StateBlock {
  std::array<int, 9> states{};
  int a = 0, b = 0;
  friend bool operator==(const StateBlock&, const StateBlock&) = default;
};

struct ExchangeItem {
  int number = 0;
  std::string text;  // at most 80 characters
  friend bool operator==(const ExchangeItem&, const ExchangeItem&) = default;
};

struct ExchangeLine {
  std::string text;     // at most 279 characters
  double x = 0, y = 0;  // millimetres from the box's top left, y downwards
  int line_number = 0;  // laid-out lines from 0, empty paragraphs included
  int last_in_paragraph = 0;
  int default_format = 0;
  FontBlock format;
  StateBlock states;
  bool has_end_format = false;
  FontBlock end_format;
  StateBlock end_states;
  std::vector<ExchangeItem> items;
  friend bool operator==(const ExchangeLine&, const ExchangeLine&) = default;
};

struct ExchangeRecord {
  bool valid = false;
  int flags = kForDrawing | kForEditor;
  int version = kExchangeVersion;
  double box_width = 0, box_height = 0;
  double scale = 1, font_scale = 1;
  double script_ratio = 0.58;
  int word_wrap = 0, show_box = 0;
  // Internal and external line spacing (lines), top, fit, bottom, left and
  // right offsets, first-line and other-lines indents (millimetres).
  std::array<double, 9> spacing{};
  int border = 0;  // 0 none, 1 single, 2 double
  double border_distance = 0;
  int border_pen = 0, border_thickness = 0;
  bool has_placement = false;  // the placement group holds fields
  int placement_known = 0, group_known = 0, layer_known = 0;
  double x = 0, y = 0, z = 0;
  int group = 0, layer = 0;
  FontBlock default_font;
  std::vector<ExchangeLine> lines;
  int pad_width = 128;  // line texts are padded with blanks to this width
  friend bool operator==(const ExchangeRecord&, const ExchangeRecord&) = default;
};

// Writes the record in the fields of its version; a record that is not
// valid is not written.
void write_editor_text(std::FILE* file, const ExchangeRecord& record);
// Reads a record: valid only when the magic matches, and then every field
// its version has; the others are 0.
void read_editor_text(std::FILE* file, ExchangeRecord& record);

}  // namespace yve

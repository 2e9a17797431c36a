// Laying the text out in its box: the font of a format, line breaking, line
// metrics, caret places, hit tests and the box operations.
#pragma once

#include <string>
#include <vector>

#include "editor/document.h"

namespace yve {

// The font of a format in logical units; sets the current width factor.
pl::LogFont font_for_format(const Format& f);
// The same at normal size (superscript and subscript use 0.58 of it).
pl::LogFont normal_size_font(const Format& f);

void layout_all();
void layout_paragraph(int index);
// Keeps the layout list in step with the paragraphs after an edit at index.
void layout_inserted(int index);
void layout_removed(int index);

double text_height();
double widest_line();
bool text_exceeds_box();
// False (nothing changed) when the offsets leave no room in the box.
bool fit_to_box();
void resize_box_to_text();

// A run of one format within a line.
struct Run {
  int first = 0, last = -1;  // characters
  Format format;
};
std::vector<Run> runs_of(int p, int first, int last);
// The width of characters first..last of paragraph p in the format f.
double piece_width(int p, int first, int last, const Format& f);
// How far a superscript's base line lies above (negative) or a subscript's
// below the line's base line; 0 for normal characters.
double baseline_shift(const Format& f);

struct CaretPlace {
  double x = 0, y = 0;  // y: the top of the caret
  double height = 0;
  int line = 0;
  double line_top = 0;
};
CaretPlace caret_geometry(TextPos pos);
// The position nearest to a point of the text (logical units from the box's
// top left corner).
TextPos position_at(double x, double y);
// Top of each paragraph (logical units from the box's top).
double paragraph_top(int p);
// Moves a position by one laid-out line (delta -1 or 1), keeping its x.
TextPos line_neighbour(TextPos pos, int delta);
// The start and end of the laid-out line that holds the position.
TextPos line_home(TextPos pos);
TextPos line_end(TextPos pos);

}  // namespace yve

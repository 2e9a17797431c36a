// The one document of the editor: paragraphs, formats, layout, undo history
// and the settings of the box, spacing, border, scale and view. Lengths are
// millimetres at the interface and logical units (10000 per millimetre times
// the scale) inside.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "editor/format.h"
#include "editor/undo.h"
#include "platform/fonts/font.h"

namespace yve {

inline constexpr double kUnitsPerMm = 10000.0;

struct LayoutLine {
  int first = 0, last = -1;
  double x = 0;  // indent + left offset
  double width = 0, height = 0, base = 0;
};

struct ParagraphLayout {
  std::vector<LayoutLine> lines;
  int length = 0;
  double widest = 0, height = 0;
  bool overflow = false;
};

struct Spacing {
  double internal = 1.0, external = 1.0;
  double top = 0, fit = 0, bottom = 0, left = 0, right = 0, first_line = 0, other_lines = 0;
  friend bool operator==(const Spacing&, const Spacing&) = default;
};

struct Border {
  int kind = 0;
  double distance = 2.0;
  int pen = 0, thickness = 0;
};

struct Document {
  std::vector<std::string> paragraphs;
  FormatSettingStore formats;
  Format default_format;
  // View.
  int zoom = 100;
  Colour background = 0xFFFFFF;
  double scroll_x = 0, scroll_y = 0;  // logical units
  double client_w = 0, client_h = 0;  // logical units
  // Box.
  bool show_box = true, word_wrap = true;
  int box_w_mm = 0, box_h_mm = 0;
  double box_w = 0, box_h = 0;
  Spacing spacing;
  // Offsets and indents in logical units.
  double top = 0, fit = 0, bottom = 0, left = 0, right = 0, first_line = 0, other_lines = 0;
  Border border;
  double scale = 1.0, font_scale = 1.0;
  // Selection.
  TextPos caret, anchor;
  // The pending format and where it waits ({-1, -1}: none).
  FormatSetting pending;
  TextPos pending_pos{-1, -1};
  std::vector<ParagraphLayout> layout;
  UndoStack undo;
  bool drag_right = false, drag_bottom = false, selecting = false;
};

Document& doc();
// A fresh document with one empty paragraph and the defaults (recording off).
void reset_document();
// Replaces the document, keeping show box, word wrap, box size, background
// and default format.
void new_document();

bool has_selection();
TextPos selection_start();
TextPos selection_end();
int paragraph_count();
std::vector<int> paragraph_lengths();

// Text edits: each records its undo information, moves the formats, lays out
// what changed and drops the pending format.
void insert_text(int p, int c, const std::string& text);
void delete_chars(int p, int first, int last);
void split_paragraph(int p, int c);
int join_paragraphs(int p);
void delete_paragraph(int p);
void insert_paragraph(int p);
void delete_selection();

// Setters: each one undo record of the values it replaces.
void set_default_format(const Format& f);
void set_box_size(int width_mm, int height_mm);
void set_spacing(const Spacing& s);
void set_border(const Border& b);
void set_scale(double scale, double font_scale);
void set_zoom(int percent);
void set_background(Colour c);

// The format commands: with a selection applied to it (one step), without
// one merged into the pending format at the caret.
void format_command(const FormatSetting& setting);
FormatSetting one_attribute(int attribute, const Format& value);
void drop_pending();
// The format shown for the selection or the caret (states FS_SET where uniform).
FormatSetting shown_format();

bool undo();
bool redo();

// Called after each change so the window can count changes and redraw.
extern int g_change_count;

}  // namespace yve

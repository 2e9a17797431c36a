#include "editor/exchange_file.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <strings.h>

#include "editor/document.h"
#include "editor/layout.h"
#include "editor/main_window.h"
#include "editor/startup.h"
#include "editor/text_window.h"
#include "editor/value_dialogs.h"
#include "platform/reading_files.h"
#include "platform/replace_files.h"
#include "platform/window/message_box.h"

namespace yve {
namespace {

constexpr double kScriptRatio = 0.58;
// The record's nine states, in its order, as the editor's attributes.
constexpr int kRecordAttributes[9] = {A_SIZE, A_BOLD,   A_ITALIC,   A_UNDERLINE,  A_STRIKEOUT,
                                      A_NAME, A_COLOUR, A_POSITION, A_WIDTH_SCALE};
// The most empty paragraphs a gap in the line numbers stands for: a record
// gives one line per laid-out line, so a wider gap is a damaged file.
constexpr int kLongestGap = 10000;
// Sizes and lengths a record can give: beyond them the layout's numbers
// would overflow.
constexpr int kLargestSize = 1000;      // points
constexpr double kLargestLength = 1e5;  // millimetres

StateBlock state_block_of(const FormatSetting* s) {
  StateBlock b;
  if (s)
    for (int i = 0; i < 9; ++i) b.states[i] = s->states[kRecordAttributes[i]];
  return b;
}

bool any_state(const StateBlock& b) {
  return std::any_of(b.states.begin(), b.states.end(), [](int v) { return v != 0; });
}

FormatSetting setting_of(const FontBlock& font, const StateBlock& b) {
  FormatSetting s;
  s.values = format_of(font);
  for (int i = 0; i < 9; ++i)
    s.states[kRecordAttributes[i]] =
        static_cast<State>(b.states[i] >= 0 && b.states[i] <= 2 ? b.states[i] : 0);
  return s;
}

// A number read from a file, kept to what the document can lay out: a value
// that is not finite or lies outside [low, high] gives the fallback.
double sane(double v, double low, double high, double fallback) {
  return std::isfinite(v) && v >= low && v <= high ? v : fallback;
}

void show_error(const std::string& text) {
  pl::messageBox(main_state().window, text, "Error", pl::mb::ok | pl::mb::iconStop);
}

// The document's header fields.
ExchangeRecord header_of(const Document& d, int mode, int segment_limit) {
  ExchangeRecord r;
  r.valid = true;
  r.flags = kForDrawing | kForEditor;
  r.box_width = d.box_w_mm;
  r.box_height = d.box_h_mm;
  r.scale = d.scale;
  r.font_scale = d.font_scale;
  r.script_ratio = kScriptRatio;
  r.word_wrap = d.word_wrap ? 1 : 0;
  r.show_box = d.show_box ? 1 : 0;
  const Spacing& s = d.spacing;
  r.spacing = {s.internal, s.external, s.top,        s.fit,        s.bottom,
               s.left,     s.right,    s.first_line, s.other_lines};
  r.border = d.border.kind;
  r.border_distance = d.border.distance;
  r.border_pen = d.border.pen;
  r.border_thickness = d.border.thickness;
  if (mode == kReplaceMode) {
    const ExchangePlacement& p = exchange_placement();
    r.has_placement = p.placement_known || p.group_known || p.layer_known;
    r.placement_known = p.placement_known;
    r.group_known = p.group_known;
    r.layer_known = p.layer_known;
    if (p.placement_known) r.x = p.x, r.y = p.y, r.z = p.z;
    if (p.group_known) r.group = p.group;
    if (p.layer_known) r.layer = p.layer;
  }
  r.default_font = font_block_of(d.default_format);
  r.pad_width = segment_limit;
  return r;
}

// The laid-out lines cut into pieces of one format and at most limit
// characters, each placed on its line.
void append_lines(ExchangeRecord& r, const Document& d, int limit) {
  const double per_mm = kUnitsPerMm * d.scale;
  int line_number = 0;
  double y = 0;
  for (int p = 0; p < static_cast<int>(d.paragraphs.size()); ++p) {
    const ParagraphLayout& layout = d.layout[p];
    const int length = static_cast<int>(d.paragraphs[p].size());
    for (std::size_t l = 0; l < layout.lines.size(); ++l, ++line_number) {
      const LayoutLine& line = layout.lines[l];
      double x = line.x;
      std::vector<std::pair<int, int>> pieces;
      std::vector<Format> formats;
      for (const Run& run : runs_of(p, line.first, line.last))
        for (int first = run.first; first <= run.last; first += limit) {
          pieces.emplace_back(first, std::min(run.last, first + limit - 1));
          formats.push_back(run.format);
        }
      for (std::size_t i = 0; i < pieces.size(); ++i) {
        const auto [first, last] = pieces[i];
        const Format& f = formats[i];
        ExchangeLine out;
        out.text = d.paragraphs[p].substr(first, static_cast<std::size_t>(last - first + 1));
        out.x = x / per_mm;
        out.y = (y + line.base + baseline_shift(f)) / per_mm;
        out.line_number = line_number;
        const bool last_piece = l + 1 == layout.lines.size() && i + 1 == pieces.size();
        out.last_in_paragraph = last_piece ? 1 : 0;
        out.default_format = f == d.default_format ? 1 : 0;
        out.format = font_block_of(f);
        out.states = state_block_of(d.formats.setting_at(p, first));
        if (last_piece) {
          if (const FormatSetting* end = d.formats.setting_at(p, length)) {
            out.has_end_format = true;
            out.end_format = font_block_of(end->values);
            out.end_states = state_block_of(end);
          }
        }
        r.lines.push_back(std::move(out));
        x += piece_width(p, first, last, f);
      }
      y += line.height;
    }
  }
}

// The paragraphs and settings of the record's lines.
void build_text(Document& d, const ExchangeRecord& r) {
  d.paragraphs.assign(1, std::string{});
  int p = 0;
  int last_line_number = 0;
  bool after_paragraph_end = false;
  bool first = true;
  for (const ExchangeLine& line : r.lines) {
    int gap = 0;
    if (first && line.line_number > 0) gap = line.line_number;
    if (!first && after_paragraph_end) gap = std::max(1, line.line_number - last_line_number);
    gap = std::min(gap, kLongestGap);
    for (int i = 0; i < gap; ++i) d.paragraphs.emplace_back();
    p += gap;
    const int start = static_cast<int>(d.paragraphs[p].size());
    d.paragraphs[p] += line.text;
    if (any_state(line.states))
      d.formats.insert_setting(setting_of(line.format, line.states), p, start, false);
    if (line.has_end_format)
      d.formats.insert_setting(setting_of(line.end_format, line.end_states), p,
                               static_cast<int>(d.paragraphs[p].size()), false);
    if (line.last_in_paragraph) last_line_number = line.line_number;
    after_paragraph_end = line.last_in_paragraph != 0;
    first = false;
  }
}

void use_installed_faces(ExchangeRecord& r) {
  auto replace = [](FontBlock& b) { set_face(b, installed_face(b.face)); };
  replace(r.default_font);
  for (ExchangeLine& l : r.lines) {
    replace(l.format);
    if (l.has_end_format) replace(l.end_format);
  }
}

}  // namespace

ExchangePlacement& exchange_placement() {
  static ExchangePlacement p;
  return p;
}

FontBlock font_block_of(const Format& f) {
  FontBlock b;
  set_face(b, f.name);
  b.size = f.size;
  b.bold = f.bold;
  b.italic = f.italic;
  b.underline = f.underline;
  b.strikeout = f.strikeout;
  const std::vector<Colour>& palette = main_state().palette;
  const auto at = std::find(palette.begin(), palette.end(), f.colour);
  b.pen = at == palette.end() ? 0 : static_cast<int>(at - palette.begin());
  b.position = f.position == SUPERSCRIPT ? 1 : f.position == SUBSCRIPT ? 2 : 0;
  b.width_factor = f.width_scale * 0.01;
  return b;
}

Format format_of(const FontBlock& b) {
  Format f;
  set_face_name(f, b.face);
  f.size = std::clamp(b.size, 1, kLargestSize);
  f.bold = b.bold ? 1 : 0;
  f.italic = b.italic ? 1 : 0;
  f.underline = b.underline ? 1 : 0;
  f.strikeout = b.strikeout ? 1 : 0;
  f.colour = palette_colour(main_state().palette, b.pen);
  f.position = b.position == 1 ? SUPERSCRIPT : b.position == 2 ? SUBSCRIPT : NORMAL;
  // Truncated, with room for the decimal form's rounding (0.95 is 95).
  const double scale = b.width_factor * 100 + 1e-9;
  f.width_scale = std::isfinite(scale) && std::abs(scale) < 1e6 ? static_cast<int>(scale) : 100;
  return f;
}

std::string installed_face(const std::string& face) {
  const std::vector<std::string>& faces = main_state().faces;
  if (faces.empty()) return face;
  for (const std::string& f : faces)
    if (strcasecmp(f.c_str(), face.c_str()) == 0) return f;
  const auto after = std::find_if(faces.begin(), faces.end(), [&](const std::string& f) {
    return strcasecmp(f.c_str(), face.c_str()) > 0;
  });
  return after == faces.begin() ? faces.front() : *(after - 1);
}

bool write_output_file(const std::string& path, int segment_limit, int mode, bool warn) {
  Document& d = doc();
  d.formats.normalise(paragraph_lengths());
  if (warn && text_exceeds_box()) {
    switch (show_warning_dialog(main_state().window)) {
      case kResizeBox: resize_box_to_text(); break;
      case kFitToBox:
        if (!fit_to_box()) show_fit_to_box_error();
        break;
      default: break;  // Ignore: the text goes as it is
    }
  }
  const int limit = std::clamp(segment_limit, 1, kLineTextSize - 1);
  ExchangeRecord r = header_of(d, mode, limit);
  append_lines(r, d, limit);
  // Written beside the file and renamed over it once complete: a failed
  // write leaves the file the program reads as it was.
  pl::ReplacingFile f;
  int error = f.open(path);
  if (error == 0) {
    write_editor_text(f.stream(), r);
    error = f.commit();
  }
  if (error != 0) {
    show_error("The text could not be written to \"" + path + "\": " + pl::writeFailureText(error) +
               ".");
    return false;
  }
  g_change_count = 0;
  return true;
}

void read_output_file(const std::string& path) {
  std::FILE* f = pl::openStreamForReading(path);
  if (f == nullptr) return;
  ExchangeRecord r;
  read_editor_text(f, r);
  std::fclose(f);
  if (!r.valid || !(r.flags & kForEditor)) return;
  if (r.version < 1 || r.version > 4) {
    show_error("Newer version of editor text can not be read.");
    return;
  }
  new_document();
  ExchangePlacement& placement = exchange_placement();
  placement = ExchangePlacement{};
  placement.placement_known = r.placement_known != 0;
  placement.group_known = r.group_known != 0;
  placement.layer_known = r.layer_known != 0;
  if (placement.placement_known) placement.x = r.x, placement.y = r.y, placement.z = r.z;
  if (placement.group_known) placement.group = r.group;
  if (placement.layer_known) placement.layer = r.layer;
  use_installed_faces(r);

  Document& d = doc();
  const bool recording = d.undo.recording;
  d.undo.recording = false;
  d.word_wrap = r.word_wrap != 0;
  d.show_box = r.show_box != 0;
  set_box_size(static_cast<int>(sane(r.box_width, 0, kLargestLength, 0)),
               static_cast<int>(sane(r.box_height, 0, kLargestLength, 0)));
  std::array<double, 9> v;
  for (int i = 0; i < 9; ++i) v[i] = sane(r.spacing[i], -kLargestLength, kLargestLength, 0);
  set_spacing(Spacing{v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7], v[8]});
  set_border(Border{std::clamp(r.border, 0, 2), sane(r.border_distance, 0, kLargestLength, 0),
                    r.border_pen, r.border_thickness});
  set_scale(sane(r.scale, 1e-4, 1e4, 1), sane(r.font_scale, 1e-4, 1e4, 1));
  set_default_format(format_of(r.default_font));
  build_text(d, r);
  d.formats.normalise(paragraph_lengths());
  layout_all();
  const bool symbols_deleted = (r.flags & kSymbolsDeleted) != 0;
  if (symbols_deleted) {
    const bool wrap = d.word_wrap;
    d.word_wrap = false;
    layout_all();
    resize_box_to_text();
    d.word_wrap = wrap;
    layout_all();
  }
  d.caret = d.anchor = {};
  place_caret(true);
  d.undo.recording = recording;
  text_state().symbols_deleted = symbols_deleted;
  g_change_count = symbols_deleted ? 1 : 0;
}

}  // namespace yve

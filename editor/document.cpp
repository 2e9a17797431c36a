/*
 * Holds the editor's single document and carries out each change to its text, settings and
 * formats. A text edit changes the paragraphs, pushes an undo record, lets the format store
 * follow, drops the pending format and lays out what changed; a setter records the old values
 * before it overwrites them. Undo and redo take the records of one step from the back and reverse
 * them through these same functions, which push records of their own meanwhile. Format changes
 * reach the history through a callback installed in the format store.
 */
#include "editor/document.h"

#include <algorithm>

#include "editor/layout.h"

namespace yve {

// Raised here by delete_selection and by a format command on a selection, not by the single edits
// or setters, and zeroed by new_document.
int g_change_count = 0;

// Created on the first call and never replaced as an object: a reset assigns into it, so a
// Document reference taken earlier still refers to the current document.
Document& doc() {
  static Document d;
  return d;
}

namespace {

// While a step is replayed, the format store is put back by its own FORMAT_STORE records, so the
// text edits must not move the formats a second time.
bool reversing() { return doc().undo.undoing || doc().undo.redoing; }

// Stamps the record with the caret and anchor of this moment, which reverse puts back. Callers
// therefore push before they move the selection.
void push_record(UndoRecord r) {
  Document& d = doc();
  r.caret = d.caret;
  r.anchor = d.anchor;
  d.undo.push(r);
}

// Text is passed along for deleted characters only; an insertion needs just its place and count to
// be taken back.
void push_edit(TextEditRecord::Kind kind, int p, int c, int n, std::string text = {}) {
  UndoRecord r;
  r.kind = UndoRecord::TEXT_EDIT;
  r.edit = {kind, p, c, n, std::move(text)};
  push_record(r);
}

// The values have no names in the record, so their order here must match the order in which
// reverse reads them.
void push_setting(UndoRecord::Kind kind, std::initializer_list<double> values) {
  UndoRecord r;
  r.kind = kind;
  std::copy(values.begin(), values.end(), r.values);
  push_record(r);
}

// Logical lengths follow the millimetres and the scale.
void update_logical() {
  Document& d = doc();
  const double k = kUnitsPerMm * d.scale;
  d.box_w = d.box_w_mm * k;
  d.box_h = d.box_h_mm * k;
  const Spacing& s = d.spacing;
  d.top = s.top * k;
  d.fit = s.fit * k;
  d.bottom = s.bottom * k;
  d.left = s.left * k;
  d.right = s.right * k;
  d.first_line = s.first_line * k;
  d.other_lines = s.other_lines * k;
}

// Has to be repeated after a reset, because the fresh Document brings a new format store. The
// callback looks the document up when it runs and captures nothing.
void install_recorder() {
  doc().formats.recorder = [](const FormatStoreRecord& fr) {
    UndoRecord r;
    r.kind = UndoRecord::FORMAT_STORE;
    r.store = fr;
    push_record(r);
  };
}

}  // namespace

void reset_document() {
  Document& d = doc();
  d = Document{};
  d.paragraphs.push_back({});
  d.formats.set_default(d.default_format);
  install_recorder();
  update_logical();
  layout_all();
}

namespace {

// What a new document keeps of the old one.
void copy_kept_settings(Document& to, const Document& from) {
  to.show_box = from.show_box;
  to.word_wrap = from.word_wrap;
  to.box_w_mm = from.box_w_mm;
  to.box_h_mm = from.box_h_mm;
  to.background = from.background;
  to.default_format = from.default_format;
}

}  // namespace

void new_document() {
  // The reset overwrites the shared document in place, so the kept settings wait in a temporary
  // one.
  Document old;
  copy_kept_settings(old, doc());
  const bool recording = doc().undo.recording;
  reset_document();
  Document& d = doc();
  copy_kept_settings(d, old);
  d.formats.set_default(old.default_format);
  // Recording is put back after the kept settings and the default format are in place.
  d.undo.recording = recording;
  g_change_count = 0;
  // The reset computed the logical sizes before the kept box size was back, so they and the layout
  // are done again.
  update_logical();
  layout_all();
}

bool has_selection() { return doc().caret != doc().anchor; }
TextPos selection_start() { return std::min(doc().caret, doc().anchor); }
TextPos selection_end() { return std::max(doc().caret, doc().anchor); }
int paragraph_count() { return static_cast<int>(doc().paragraphs.size()); }

std::vector<int> paragraph_lengths() {
  std::vector<int> out;
  for (const std::string& s : doc().paragraphs) out.push_back(static_cast<int>(s.size()));
  return out;
}

// No real caret has negative coordinates, so {-1, -1} matches none and the empty setting is not
// applied.
void drop_pending() {
  doc().pending = FormatSetting{};
  doc().pending_pos = {-1, -1};
}

// ---- Text edits.

void insert_text(int p, int c, const std::string& text) {
  Document& d = doc();
  if (p < 0 || p >= paragraph_count() || text.empty()) return;
  c = std::clamp(c, 0, static_cast<int>(d.paragraphs[p].size()));
  const int n = static_cast<int>(text.size());
  d.paragraphs[p].insert(static_cast<std::size_t>(c), text);
  // The text record goes in before the format store reacts. Replay works from the back, so format
  // records that follow it are reversed first, while the text still has the length they were made
  // for.
  push_edit(TextEditRecord::TEXT_INSERTED, p, c, n);
  if (!reversing()) {
    d.formats.on_insert_text(p, c, n);
    if (d.pending_pos == TextPos{p, c} && !d.pending.empty()) {
      TextPos end{p, c + n};
      bool restore = true;
      // An end at the paragraph's end is given as the start of the next one: 4 characters typed at
      // offset 2 of a 2-character paragraph end at {p + 1, 0}. In the last paragraph there is no
      // such place, and restore is false.
      if (end.c == static_cast<int>(d.paragraphs[p].size())) {
        if (p + 1 < paragraph_count()) {
          end = {p + 1, 0};
        } else {
          restore = false;
        }
      }
      const FormatSetting pending = d.pending;
      d.formats.apply_setting(pending, {p, c}, end, restore);
    }
  }
  drop_pending();
  layout_paragraph(p);
}

// The range includes last and is cut to the text: 3 to 9 in a 5-character paragraph deletes 3 to
// 4. A range left empty returns before anything is recorded.
void delete_chars(int p, int first, int last) {
  Document& d = doc();
  if (p < 0 || p >= paragraph_count()) return;
  const int len = static_cast<int>(d.paragraphs[p].size());
  first = std::max(first, 0);
  last = std::min(last, len - 1);
  if (first > last) return;
  std::string gone = d.paragraphs[p].substr(first, last - first + 1);
  d.paragraphs[p].erase(first, last - first + 1);
  push_edit(TextEditRecord::CHARS_DELETED, p, first, 0, std::move(gone));
  if (!reversing()) d.formats.on_delete_chars(p, first, last);
  drop_pending();
  layout_paragraph(p);
}

// A split at offset 0 leaves an empty paragraph before the text, one at the end an empty paragraph
// after it.
void split_paragraph(int p, int c) {
  Document& d = doc();
  if (p < 0 || p >= paragraph_count()) return;
  c = std::clamp(c, 0, static_cast<int>(d.paragraphs[p].size()));
  std::string tail = d.paragraphs[p].substr(c);
  d.paragraphs[p].erase(c);
  d.paragraphs.insert(d.paragraphs.begin() + p + 1, std::move(tail));
  push_edit(TextEditRecord::PARAGRAPH_SPLIT, p, c, 0);
  if (!reversing()) d.formats.on_split(p, c);
  drop_pending();
  layout_inserted(p + 1);
}

int join_paragraphs(int p) {
  Document& d = doc();
  if (p < 0 || p + 1 >= paragraph_count()) return 0;
  // The length before the join is the place where undo must split again: "abc" and "de" record 3.
  const int length = static_cast<int>(d.paragraphs[p].size());
  d.paragraphs[p] += d.paragraphs[p + 1];
  d.paragraphs.erase(d.paragraphs.begin() + p + 1);
  push_edit(TextEditRecord::PARAGRAPHS_JOINED, p, length, 0);
  if (!reversing()) d.formats.on_join(p, length);
  drop_pending();
  layout_removed(p + 1);
  return 1;
}

void delete_paragraph(int p) {
  Document& d = doc();
  if (p < 0 || p >= paragraph_count()) return;
  // The text goes first through delete_chars, which records it. The paragraph's own record then
  // needs no text, and undo inserts an empty paragraph before it refills it.
  if (!d.paragraphs[p].empty()) delete_chars(p, 0, static_cast<int>(d.paragraphs[p].size()) - 1);
  d.paragraphs.erase(d.paragraphs.begin() + p);
  push_edit(TextEditRecord::PARAGRAPH_DELETED, p, 0, 0);
  if (!reversing()) d.formats.on_delete_paragraph(p, p < paragraph_count());
  drop_pending();
  layout_removed(p);
}

void insert_paragraph(int p) {
  Document& d = doc();
  // An index equal to the count is allowed and appends.
  p = std::clamp(p, 0, paragraph_count());
  d.paragraphs.insert(d.paragraphs.begin() + p, std::string{});
  push_edit(TextEditRecord::PARAGRAPH_INSERTED, p, 0, 0);
  if (!reversing()) d.formats.on_insert_paragraph(p);
  drop_pending();
  layout_inserted(p);
}

void delete_selection() {
  if (!has_selection()) return;
  Document& d = doc();
  // Groups all the edits below, so one undo brings the whole selection back.
  UndoStep step(d.undo);
  const TextPos s = selection_start(), e = selection_end();
  if (s.p == e.p) {
    delete_chars(s.p, s.c, e.c - 1);
  } else {
    // Works from the end backwards so that the indices still to be used stay valid. For {1, 3} to
    // {3, 2} it deletes characters 0 to 1 of paragraph 3, then paragraph 2, then the rest of
    // paragraph 1 from 3, and joins the two remaining pieces.
    if (e.c > 0) delete_chars(e.p, 0, e.c - 1);
    for (int i = e.p - 1; i > s.p; --i) delete_paragraph(i);
    const int len = static_cast<int>(d.paragraphs[s.p].size());
    if (len > s.c) delete_chars(s.p, s.c, len - 1);
    join_paragraphs(s.p);
  }
  // Moved only after the edits, so their records hold the old selection and undo selects the text
  // again.
  d.caret = d.anchor = s;
  ++g_change_count;
}

// ---- Setters.

void set_default_format(const Format& f) {
  Document& d = doc();
  UndoRecord r;
  r.kind = UndoRecord::DEFAULT_FORMAT;
  r.format = d.default_format;
  push_record(r);
  d.default_format = f;
  d.formats.set_default(f);
  layout_all();
}

void set_box_size(int width_mm, int height_mm) {
  Document& d = doc();
  push_setting(UndoRecord::BOX_SIZE, {double(d.box_w_mm), double(d.box_h_mm)});
  d.box_w_mm = width_mm;
  d.box_h_mm = height_mm;
  update_logical();
  layout_all();
}

void set_spacing(const Spacing& s) {
  Document& d = doc();
  const Spacing& o = d.spacing;
  push_setting(UndoRecord::SPACING, {o.internal, o.external, o.top, o.fit, o.bottom, o.left,
                                     o.right, o.first_line, o.other_lines});
  d.spacing = s;
  update_logical();
  layout_all();
}

// Like the zoom and the background, the border is stored without a new layout.
void set_border(const Border& b) {
  Document& d = doc();
  push_setting(UndoRecord::BORDER, {double(d.border.kind), d.border.distance, double(d.border.pen),
                                    double(d.border.thickness)});
  d.border = b;
}

void set_scale(double scale, double font_scale) {
  Document& d = doc();
  push_setting(UndoRecord::SCALE, {d.scale, d.font_scale});
  d.scale = scale;
  d.font_scale = font_scale;
  update_logical();
  layout_all();
}

void set_zoom(int percent) {
  push_setting(UndoRecord::ZOOM, {double(doc().zoom)});
  doc().zoom = percent;
}

void set_background(Colour c) {
  push_setting(UndoRecord::BACKGROUND, {double(doc().background)});
  doc().background = c;
}

// ---- Format commands.

FormatSetting one_attribute(int attribute, const Format& value) {
  FormatSetting s;
  s.states[attribute] = FS_SET;
  copy_attribute(s.values, value, attribute);
  return s;
}

// The store takes the end of the range in the same form as insert_text does, so a selection up to
// the end of paragraph 2 is passed with {3, 0} as its end.
void format_command(const FormatSetting& setting) {
  Document& d = doc();
  if (has_selection()) {
    UndoStep step(d.undo);
    const TextPos start = selection_start();
    TextPos end = selection_end();
    bool restore = true;
    if (end.c == static_cast<int>(d.paragraphs[end.p].size())) {
      if (end.p + 1 < paragraph_count()) {
        end = {end.p + 1, 0};
      } else {
        restore = false;
      }
    }
    d.formats.apply_setting(setting, start, end, restore);
    ++g_change_count;
    layout_all();
    return;
  }
  // A format waiting at another caret position is discarded. At the same position commands add up,
  // so bold followed by italic leaves both waiting for the next inserted text.
  if (d.pending_pos != d.caret) {
    d.pending = FormatSetting{};
    d.pending_pos = d.caret;
  }
  for (int a = 0; a < ATTRIBUTE_COUNT; ++a) {
    if (setting.states[a] == FS_NONE) continue;
    d.pending.states[a] = setting.states[a];
    copy_attribute(d.pending.values, setting.values, a);
  }
}

FormatSetting shown_format() {
  Document& d = doc();
  if (has_selection()) {
    const TextPos s = selection_start(), e = selection_end();
    TextPos last = e;
    // uniform_states gets the last position itself, not the one after it. A selection ending at
    // {3, 0} after a 5-character paragraph 2 gives {2, 5}; paragraph e.p - 1 exists because the
    // start lies before the end.
    if (e.c > 0) {
      last.c = e.c - 1;
    } else {
      last = {e.p - 1, static_cast<int>(d.paragraphs[e.p - 1].size())};
    }
    return d.formats.uniform_states(s, last);
  }
  // The caret shows the format of the character before it, so offset 7 reads 6, while offset 0
  // reads 0. A format pending at the caret then overrides it.
  const TextPos at{d.caret.p, std::max(0, d.caret.c - 1)};
  FormatSetting shown = d.formats.effective(at.p, at.c);
  shown.states.fill(FS_SET);
  if (d.pending_pos == d.caret)
    for (int a = 0; a < ATTRIBUTE_COUNT; ++a)
      if (d.pending.states[a] != FS_NONE) {
        copy_attribute(shown.values,
                       d.pending.states[a] == FS_DEFAULT ? d.default_format : d.pending.values, a);
      }
  return shown;
}

// ---- Undo and redo.

namespace {

// Calls the ordinary edits and setters, so each reversal also pushes the record that takes it
// back. The caret and anchor are set last, after those records have stored the current ones.
void reverse(const UndoRecord& r) {
  Document& d = doc();
  const double* v = r.values;
  switch (r.kind) {
    case UndoRecord::DEFAULT_FORMAT: set_default_format(r.format); break;
    case UndoRecord::BOX_SIZE: set_box_size(int(v[0]), int(v[1])); break;
    case UndoRecord::SPACING:
      set_spacing({v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7], v[8]});
      break;
    case UndoRecord::BORDER: set_border({int(v[0]), v[1], int(v[2]), int(v[3])}); break;
    case UndoRecord::SCALE: set_scale(v[0], v[1]); break;
    case UndoRecord::ZOOM: set_zoom(int(v[0])); break;
    case UndoRecord::BACKGROUND: set_background(static_cast<Colour>(v[0])); break;
    case UndoRecord::TEXT_EDIT: {
      const TextEditRecord& e = r.edit;
      switch (e.kind) {
        case TextEditRecord::PARAGRAPH_INSERTED: delete_paragraph(e.p); break;
        case TextEditRecord::PARAGRAPH_DELETED: insert_paragraph(e.p); break;
        case TextEditRecord::TEXT_INSERTED: delete_chars(e.p, e.c, e.c + e.n - 1); break;
        case TextEditRecord::CHARS_DELETED: insert_text(e.p, e.c, e.text); break;
        case TextEditRecord::PARAGRAPH_SPLIT: join_paragraphs(e.p); break;
        case TextEditRecord::PARAGRAPHS_JOINED: split_paragraph(e.p, e.c); break;
      }
      break;
    }
    case UndoRecord::FORMAT_STORE: d.formats.reverse(r.store); break;
  }
  d.caret = r.caret;
  d.anchor = r.anchor;
}

// Reverses all records at the back that share one step number; flag is set meanwhile so that
// reversing() holds. An empty list returns false and changes nothing.
bool replay(std::vector<std::pair<UndoRecord, int>>& from, bool& flag) {
  Document& d = doc();
  if (from.empty()) return false;
  flag = true;
  const int number = from.back().second;
  while (!from.empty() && from.back().second == number) {
    // Copied before the pop, which destroys the stored record.
    const UndoRecord r = from.back().first;
    from.pop_back();
    reverse(r);
  }
  flag = false;
  --d.undo.step;
  drop_pending();
  // The FORMAT_STORE case of reverse asks for no layout, so everything is laid out once at the end
  // of the step.
  layout_all();
  return true;
}

}  // namespace

bool undo() { return replay(doc().undo.undo, doc().undo.undoing); }
bool redo() { return replay(doc().undo.redo, doc().undo.redoing); }

}  // namespace yve

/*
 * Text is laid out here paragraph by paragraph: runs of one format get a cached font with a width
 * table, lines are broken against the box width, and each line then gets its height and base line.
 * The results sit in the document's layout list, which runs parallel to its paragraphs. Heights,
 * caret places, hit tests and the box operations read that list instead of measuring the text
 * anew, so it has to be brought up to date after an edit before they are called. Measuring also
 * depends on the global width factor, which asking for a format's font sets as a side effect.
 */
#include "editor/layout.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <deque>

#include "editor/metrics.h"

namespace yve {

namespace {

constexpr double kSmallFactor = 0.58;

// Lines may break at these two characters; a hyphen or other punctuation offers no break.
bool is_blank(char ch) { return ch == ' ' || ch == '\t'; }

pl::LogFont make_font(const Format& f, bool small) {
  const Document& d = doc();
  pl::LogFont lf;
  // Points become millimetres by 25.4 / 72, so size 12 with both scales at 1 gives 4.23 mm.
  // Superscript and subscript shrink by the small factor before rounding, not after it.
  const double mm = f.size * d.font_scale * d.scale * (small ? kSmallFactor : 1.0) * 25.4 / 72.0;
  lf.height = -static_cast<int>(std::floor(mm * kUnitsPerMm + 0.5));
  // A tiny font scale can round the height to 0. One unit is kept so that the height factor in
  // run_font doesn't become zero.
  if (lf.height == 0) lf.height = -1;
  lf.weight = f.bold ? pl::weight::Bold : pl::weight::Normal;
  lf.italic = f.italic;
  lf.underline = f.underline;
  lf.strikeOut = f.strikeout;
  lf.faceName = f.name;
  return lf;
}

bool is_small(const Format& f) { return f.position == SUPERSCRIPT || f.position == SUBSCRIPT; }

double run_width(const std::string& text, const Run& r) {
  // A reversed range is an empty run; without this the length below would not be a valid one.
  if (r.last < r.first) return 0;
  const pl::LogFont lf = font_for_format(r.format);
  return measure_text(lf, std::string_view(text).substr(r.first, r.last - r.first + 1));
}

}  // namespace

pl::LogFont font_for_format(const Format& f) {
  // The width scale isn't part of the returned font, so it travels in this global. Measure with
  // the font before asking for the font of another format, or the text gets the other format's
  // width.
  g_width_factor = f.width_scale / 100.0;
  return make_font(f, is_small(f));
}

pl::LogFont normal_size_font(const Format& f) {
  g_width_factor = f.width_scale / 100.0;
  return make_font(f, false);
}

double piece_width(int p, int first, int last, const Format& f) {
  return run_width(doc().paragraphs[p], Run{first, last, f});
}

double baseline_shift(const Format& f) {
  if (f.position == NORMAL) return 0;
  const ScaledMetrics small = text_metrics(font_for_format(f));
  const ScaledMetrics normal = text_metrics(normal_size_font(f));
  g_width_factor = f.width_scale / 100.0;
  // With ascents of 46 (small) and 80 (normal) a superscript gives -34, so its top meets the top
  // of normal text. With descents of 12 and 20 a subscript gives 8, so the bottoms meet.
  return f.position == SUPERSCRIPT ? small.ascent - normal.ascent : normal.descent - small.descent;
}

std::vector<Run> runs_of(int p, int first, int last) {
  std::vector<Run> runs;
  const auto changes = doc().formats.changes(p, first, last);
  for (std::size_t i = 0; i < changes.size(); ++i) {
    // A run ends just before the next change, and the last one ends at last. Changes at 0, 4 and 9
    // within 0..11 give 0..3, 4..8 and 9..11.
    const int end = i + 1 < changes.size() ? changes[i + 1].first - 1 : last;
    runs.push_back({changes[i].first, end, changes[i].second});
  }
  return runs;
}

namespace {

// What the layout needs of the font of a format, set up once for every
// format that differs in what makes the font (not in colour) at the
// document's scales: the metrics and each character's width, as
// char_width gives it.
struct RunFont {
  Format format;
  // Kept because a cache hit skips font_for_format, which would otherwise have set the global.
  double width_factor = 1;
  ScaledMetrics metrics;
  // Indexed by the byte value of a character, so each of the 256 possible bytes has an entry.
  double widths[256] = {};
};

bool same_font(const Format& a, const Format& b) {
  // The position counts just as small or not, so a superscript and a subscript share one entry.
  // The name is compared over its whole array; a difference after the end mark costs no more than
  // an extra entry.
  return a.size == b.size && a.bold == b.bold && a.italic == b.italic &&
         a.underline == b.underline && a.strikeout == b.strikeout && is_small(a) == is_small(b) &&
         a.width_scale == b.width_scale && std::memcmp(a.name, b.name, sizeof a.name) == 0;
}

struct RunFonts {
  std::deque<RunFont> fonts;  // they stay where they are as the list grows
  // The metrics cache's generation and the document's scales at the time the list was last
  // emptied; check_run_fonts compares them.
  std::uint64_t generation = 0;
  double font_scale = 0, scale = 0;
};

RunFonts& run_fonts() {
  static RunFonts cache;
  return cache;
}

// A document uses a handful of fonts; a long list means formats came and
// went, and the list starts again.
constexpr std::size_t kMostRunFonts = 64;

// Before a paragraph: the fonts made for other scales or for a metrics
// cache since emptied are dropped.
void check_run_fonts() {
  // This runs before a paragraph's runs are collected, because clearing the list invalidates the
  // font pointers held by measured runs. The limit is tested here alone, so one paragraph with
  // many fonts may take the list past it until the next paragraph.
  RunFonts& cache = run_fonts();
  const Document& d = doc();
  if (cache.generation != metrics_cache().generation() || cache.font_scale != d.font_scale ||
      cache.scale != d.scale || cache.fonts.size() >= kMostRunFonts) {
    cache.fonts.clear();
    cache.generation = metrics_cache().generation();
    cache.font_scale = d.font_scale;
    cache.scale = d.scale;
  }
}

const RunFont& run_font(const Format& f) {
  RunFonts& cache = run_fonts();
  for (const RunFont& r : cache.fonts)
    if (same_font(r.format, f)) {
      // Code that measures after a hit relies on the global just as it does after a miss.
      g_width_factor = r.width_factor;  // as font_for_format leaves it
      return r;
    }
  RunFont& r = cache.fonts.emplace_back();
  r.format = f;
  // Making the font comes first: it sets the width factor, which is saved on the next line.
  const pl::LogFont lf = font_for_format(f);
  r.width_factor = g_width_factor;
  const MetricsEntry& entry = metrics_cache().entry(lf);
  // The share of the reference height that this font has; the sign of the height is dropped. A
  // font a quarter as high as the reference gives 0.25.
  const double height_factor = std::abs(lf.height) / static_cast<double>(kReferenceHeight);
  r.metrics = text_metrics(lf);
  for (int ch = 0; ch < 256; ++ch)
    r.widths[ch] = char_width(entry, height_factor, static_cast<unsigned char>(ch));
  return r;
}

// A run of a paragraph with its font, looked up once per layout.
struct MeasuredRun {
  int first = 0, last = -1;
  // Points into the font cache and stays valid until check_run_fonts clears it, so it must not be
  // used after another paragraph has been measured.
  const RunFont* font = nullptr;
};

void measured_runs(int p, std::vector<MeasuredRun>& out) {
  check_run_fonts();
  out.clear();
  const int last = static_cast<int>(doc().paragraphs[p].size()) - 1;
  doc().formats.visit_changes(p, 0, last, [&](int c, const Format& f) {
    // Each run is first entered as reaching the end of the paragraph and is cut short here once
    // the next one begins.
    if (!out.empty()) out.back().last = c - 1;
    out.push_back({c, last, &run_font(f)});
  });
}

// Adds the widths of characters first..last to sum in order, each from the
// table of its run's font.
double add_widths(const std::string& text, const std::vector<MeasuredRun>& runs, int first,
                  int last, double sum) {
  // The runs are in text order, and so are the additions. Floating-point sums depend on their
  // order, so another order could give a slightly different width for the same characters.
  for (const MeasuredRun& r : runs) {
    if (r.last < first || r.first > last) continue;
    // The index below goes through unsigned char because a plain char may be negative and would
    // then read before the table.
    const double* table = r.font->widths;
    for (int i = std::max(first, r.first), end = std::min(last, r.last); i <= end; ++i)
      sum += table[static_cast<unsigned char>(text[i])];
  }
  return sum;
}

// The running widths of a line, summed from its start while it is broken.
struct LineSums {
  // Indexed by the position in the paragraph, not in the line, so the entries before start are
  // left over from earlier lines.
  std::vector<double> sums;  // sums[i]: the widths of start..i
  int start = 0, end = 0;    // sums hold start..end-1

  // The width of first..last, added in order from 0 as a plain sum would.
  double width(const std::string& text, const std::vector<MeasuredRun>& runs, int first,
               int last) const {
    // With start 10 and end 18, a request for 10..14 is just sums[14].
    if (first == start && last < end) return sums[last];
    // The line may reach past what was summed, through blanks taken in after the break or a forced
    // first character. With the same 10 and 18, a request for 10..20 goes on from sums[17] and
    // adds 18, 19 and 20.
    if (first == start && end > start) return add_widths(text, runs, end, last, sums[end - 1]);
    return add_widths(text, runs, first, last, 0);
  }
};

// Where the line starting at start ends (the first index of the next line).
int break_line(int p, const std::vector<MeasuredRun>& runs, int start, double available,
               bool& overflow, LineSums& line) {
  // Characters are taken while they fit, then the break is moved to a blank. The result is greater
  // than start for a start inside the text, and the loop in layout_paragraph depends on that to
  // finish.
  const std::string& text = doc().paragraphs[p];
  const int len = static_cast<int>(text.size());
  int pos = start;
  double remaining = available;
  double sum = 0;  // beside remaining: what the line's width will be
  line.sums.resize(text.size());
  // Runs that end before this line are passed over; the first one used may have begun on an
  // earlier line, so pos and not its first character is where reading starts.
  std::size_t r = 0;
  while (r < runs.size() && runs[r].last < pos) ++r;
  for (; r < runs.size() && pos < len; ++r) {
    const MeasuredRun& run = runs[r];
    const double* table = run.font->widths;
    bool whole = true;
    for (; pos <= run.last; ++pos) {
      const double w = table[static_cast<unsigned char>(text[pos])];
      // A character that fills the remaining width exactly still fits.
      if (w > remaining) {
        whole = false;
        break;
      }
      remaining -= w;
      sum += w;
      line.sums[pos] = sum;
    }
    if (!whole || remaining <= 0) break;
  }
  line.start = start;
  line.end = pos;
  // When even the first character is too wide it is placed all the same; otherwise the next line
  // would start here again without end.
  if (pos == start) pos = start + 1;  // at least one character on a line
  if (pos >= len) return len;
  // Blanks at the break stay on this line even beyond the available width, so the next line starts
  // with a word. For "ab  cd" with room for two characters the line is 0..3 and the next one
  // starts at 4.
  if (is_blank(text[pos - 1]) || is_blank(text[pos])) {
    while (pos < len && is_blank(text[pos])) ++pos;
    return pos;
  }
  // The break falls inside a word, so go back to just after the last blank. For "one two" with
  // room for five characters pos is 5, and j stops at 4: the next line starts with "two".
  for (int j = pos - 1; j > start; --j)
    if (is_blank(text[j - 1])) return j;
  overflow = true;  // one word longer than the line
  return pos;
}

// Height and base line of a line, and its width unless it is known.
void measure_line(int p, const std::vector<MeasuredRun>& runs, LayoutLine& line, bool first_of_text,
                  bool last_of_para, bool last_of_text, bool width_known) {
  const Document& d = doc();
  // The spacing factor depends on what follows: another line of the paragraph, another paragraph,
  // or nothing, where the plain height counts.
  const double factor =
      !last_of_para ? d.spacing.internal : (last_of_text ? 1.0 : d.spacing.external);
  // The space above the text belongs to its first line. It is added after the factor, so line
  // spacing doesn't stretch it: a height of 100 with factor 1.5 and 20 on top gives 170, and an
  // ascent of 80 puts the base line at 100.
  const double top_space = first_of_text ? d.fit + d.top : 0;
  double height = 0, ascent = 0, width = 0;
  // An empty line has no runs to take a height from. It gets the metrics of the format in effect
  // at its start and the width of one blank.
  if (line.last < line.first) {
    const Format f = d.formats.effective_format(p, 0);
    const pl::LogFont lf = font_for_format(f);
    const ScaledMetrics m = text_metrics(lf);
    width = measure_text(lf, " ");
    height = m.height;
    ascent = m.ascent;
  } else {
    for (const MeasuredRun& r : runs) {
      // Runs outside the line are skipped, so a large font raises just the lines it appears on.
      if (r.last < line.first || r.first > line.last) continue;
      height = std::max(height, r.font->metrics.height);
      ascent = std::max(ascent, r.font->metrics.ascent);
    }
    if (width_known)
      width = line.width;
    else
      width = add_widths(d.paragraphs[p], runs, line.first, line.last, 0);
  }
  line.width = width;
  line.height = factor * height + top_space;
  line.base = ascent + top_space;
}

}  // namespace

void layout_paragraph(int index) {
  Document& d = doc();
  // Indexes outside the text are ignored, and layout_neighbours counts on this at both ends.
  if (index < 0 || index >= paragraph_count()) return;
  if (static_cast<int>(d.layout.size()) != paragraph_count()) d.layout.resize(paragraph_count());
  ParagraphLayout& pl_ = d.layout[index];
  std::vector<LayoutLine> lines = std::move(pl_.lines);  // keeps its room
  lines.clear();
  // Resets every field, above all the overflow flag and the totals, which are built up by adding
  // below.
  pl_ = ParagraphLayout{};
  pl_.lines = std::move(lines);
  const std::string& text = d.paragraphs[index];
  const int len = static_cast<int>(text.size());
  pl_.length = len;
  const bool last_para = index + 1 == paragraph_count();
  // Kept from paragraph to paragraph with its room.
  static std::vector<MeasuredRun> runs;
  // This also renews the font cache when needed, so it comes before anything that uses a run's
  // font.
  measured_runs(index, runs);
  if (len == 0) {
    // An empty paragraph still gets one line, 0..-1, so it has a height and a place for the caret.
    pl_.lines.push_back({0, -1, d.first_line + d.left, 0, 0, 0});
  } else if (!d.word_wrap) {
    pl_.lines.push_back({0, len - 1, d.first_line + d.left, 0, 0, 0});
  } else {
    static LineSums sums;
    int start = 0;
    while (start < len) {
      const double indent = start == 0 ? d.first_line : d.other_lines;
      // The left offset is taken off the width here and added to the line's x below. A box of 1000
      // with an indent of 50 and offsets of 20 and 30 leaves 900.
      const double available = d.box_w - indent - d.left - d.right;
      const int next = break_line(index, runs, start, available, pl_.overflow, sums);
      pl_.lines.push_back(
          {start, next - 1, indent + d.left, sums.width(text, runs, start, next - 1), 0, 0});
      start = next;
    }
  }
  // Measuring waits until the breaking is done, because the spacing factor needs to know which
  // line is the last.
  for (std::size_t i = 0; i < pl_.lines.size(); ++i) {
    const bool last_line = i + 1 == pl_.lines.size();
    measure_line(index, runs, pl_.lines[i], index == 0 && i == 0, last_line, last_line && last_para,
                 len > 0 && d.word_wrap);
    pl_.widest = std::max(pl_.widest, pl_.lines[i].width);
    pl_.height += pl_.lines[i].height;
  }
}

void layout_all() {
  Document& d = doc();
  d.layout.resize(d.paragraphs.size());  // every entry is laid out anew below
  for (int i = 0; i < paragraph_count(); ++i) layout_paragraph(i);
}

namespace {

// The neighbours whose first-line or last-line metrics depend on their place.
void layout_neighbours(int index) {
  // A paragraph added at the end, for example, takes the last place from the one before it, whose
  // last line then needs its external spacing. Indexes may repeat or lie outside the text; repeats
  // are simply laid out again.
  for (int i : {index - 1, index, index + 1, 0, paragraph_count() - 1}) layout_paragraph(i);
}

}  // namespace

void layout_inserted(int index) {
  Document& d = doc();
  // To be called after the paragraph has been inserted: the list is then one entry short, and a
  // new one is opened at index so that later entries keep their paragraphs.
  if (d.layout.size() + 1 == d.paragraphs.size()) {
    d.layout.insert(d.layout.begin() + index, ParagraphLayout{});
  } else {
    d.layout.resize(d.paragraphs.size());
  }
  layout_neighbours(index);
}

void layout_removed(int index) {
  Document& d = doc();
  // To be called after the paragraph has gone: the list is then one entry too long, and the entry
  // at index is the one to drop.
  if (d.layout.size() == d.paragraphs.size() + 1 && index < static_cast<int>(d.layout.size())) {
    d.layout.erase(d.layout.begin() + index);
  } else {
    d.layout.resize(d.paragraphs.size());
  }
  layout_neighbours(index);
}

double text_height() {
  double h = 0;
  // The top offset and the fit space are part of the first line's height, but the bottom offset
  // isn't included; callers add it.
  for (const ParagraphLayout& p : doc().layout) h += p.height;
  return h;
}

double widest_line() {
  const Document& d = doc();
  // Wrapped text counts as filling the box, whatever its lines measure.
  if (d.word_wrap) return d.box_w;
  double w = 0;
  for (const ParagraphLayout& p : d.layout) w = std::max(w, p.widest);
  return w;
}

bool text_exceeds_box() {
  const Document& d = doc();
  return text_height() + d.bottom > d.box_h || (!d.word_wrap && widest_line() > d.box_w);
}

namespace {

bool text_fits() {
  const Document& d = doc();
  if (text_height() + d.bottom > d.box_h) return false;
  // A word that had to be split doesn't count as fitting, even when the height is small enough.
  for (const ParagraphLayout& p : d.layout)
    if (p.overflow) return false;
  return d.word_wrap || widest_line() + d.right + d.left <= d.box_w;
}

// Adding a little less than 1 keeps whole millimetres as they are despite tiny rounding errors: 12
// stays 12 and 12.3 becomes 13.
double round_up_mm(double logical) { return std::floor(logical / kUnitsPerMm + 0.999999); }

}  // namespace

bool fit_to_box() {
  Document& d = doc();
  // No height left, or no width for a line: no font scale could fit.
  const double width_left = d.box_w - d.left - d.right - std::max(d.first_line, d.other_lines);
  if (d.top + d.bottom >= d.box_h || width_left <= 0) return false;
  const double kept_scale = d.font_scale;
  const Spacing kept_spacing = d.spacing;
  // The search runs without fit space, which would take height from the text; it is worked out
  // again from what is left over.
  d.spacing.fit = 0;
  d.fit = 0;
  layout_all();
  // A bounded search: 60 halvings take any font below one logical unit.
  for (int i = 0; i < 60 && !text_fits(); ++i) {
    d.font_scale /= 2;
    layout_all();
  }
  if (!text_fits()) {
    d.font_scale = kept_scale;
    d.spacing = kept_spacing;
    // The fit space in logical units is derived from the one in millimetres, so both have to be
    // put back together.
    d.fit = kept_spacing.fit * kUnitsPerMm * d.scale;
    layout_all();
    return false;
  }
  // Each step is added until the text no longer fits and is then taken back once. From 1, with
  // 1.234 as the largest fitting scale, the rounds end at 1, 1.2, 1.23 and 1.234.
  for (double step : {1.0, 0.1, 0.01, 0.001}) {
    for (int i = 0; i < 1000; ++i) {
      d.font_scale += step;
      layout_all();
      if (!text_fits()) {
        d.font_scale -= step;
        break;
      }
    }
  }
  // The last trial was usually one that didn't fit, so the layout is made again for the scale that
  // was kept before the height is read.
  layout_all();
  const double found = d.font_scale;
  // Half of the height left over goes above the text, which centres it. It is cut to hundredths of
  // a millimetre, not rounded, so it can't exceed the half: 7.47 mm left gives 3.73.
  const double fit_mm =
      std::trunc((d.box_h - (text_height() + d.bottom)) / d.scale / kUnitsPerMm / 2 * 100) / 100;
  // The old values return before set_scale and set_spacing are called, so both start from the
  // state before the search and not from a trial value.
  d.font_scale = kept_scale;
  d.spacing = kept_spacing;
  d.fit = kept_spacing.fit * kUnitsPerMm * d.scale;
  set_scale(d.scale, found);
  Spacing s = kept_spacing;
  s.fit = fit_mm;
  set_spacing(s);
  layout_all();
  return true;
}

void resize_box_to_text() {
  Document& d = doc();
  // Box sizes are whole millimetres at scale 1, so the scale is divided out first.
  const int w = static_cast<int>(round_up_mm((widest_line() + d.right + d.left) / d.scale));
  const int h = static_cast<int>(round_up_mm((text_height() + d.bottom) / d.scale));
  set_box_size(w, h);
  layout_all();
  // The new width may break the lines differently, so the height is taken again and the box is set
  // a second time if it changed.
  const int h2 = static_cast<int>(round_up_mm((text_height() + d.bottom) / d.scale));
  if (h2 != d.box_h_mm) set_box_size(d.box_w_mm, h2);
}

// ---- Caret places and hit tests.

double paragraph_top(int p) {
  double y = 0;
  // A p past the end gives the height of the whole text.
  for (int i = 0; i < p && i < static_cast<int>(doc().layout.size()); ++i)
    y += doc().layout[i].height;
  return y;
}

namespace {

int line_of(const ParagraphLayout& pl_, int c) {
  const int n = static_cast<int>(pl_.lines.size());
  for (int i = 0; i < n; ++i) {
    const LayoutLine& l = pl_.lines[i];
    if (c >= l.first && c <= l.last) return i;
  }
  // No line holds the place after the last character, nor any place in an empty paragraph; both
  // belong to the last line. A place where a line was broken belongs to the line that starts
  // there.
  return n - 1;
}

// Width of the characters first .. before-1 of a paragraph, each in its format.
double width_between(int p, int first, int before) {
  double w = 0;
  // When before equals first the range is reversed, and run_width gives 0 for it.
  for (const Run& r : runs_of(p, first, before - 1)) w += run_width(doc().paragraphs[p], r);
  return w;
}

}  // namespace

CaretPlace caret_geometry(TextPos pos) {
  const Document& d = doc();
  CaretPlace out;
  // A position outside the laid-out paragraphs gives a caret with all values zero.
  if (pos.p < 0 || pos.p >= static_cast<int>(d.layout.size())) return out;
  const ParagraphLayout& para = d.layout[pos.p];
  out.line = line_of(para, pos.c);
  double top = paragraph_top(pos.p);
  for (int i = 0; i < out.line; ++i) top += para.lines[i].height;
  const LayoutLine& line = para.lines[out.line];
  out.line_top = top;
  out.x = line.x + width_between(pos.p, line.first, pos.c);
  // The caret takes the format of the character before it, which makes it as tall as the text just
  // passed.
  const Format f = d.formats.effective_format(pos.p, pos.c > 0 ? pos.c - 1 : 0);
  const ScaledMetrics normal = text_metrics(normal_size_font(f));
  const ScaledMetrics blank = text_metrics(font_for_format(f));
  if (f.position == SUBSCRIPT) {
    // A subscript caret ends at the bottom of normal text, other carets start at its top. With
    // base 100, ascent 80, descent 20 and a small height of 58, a subscript caret covers 62..120
    // and a superscript one 20..78.
    out.y = top + line.base + normal.descent - blank.height;
  } else {
    out.y = top + line.base - normal.ascent;
  }
  out.height = blank.height;
  return out;
}

TextPos position_at(double x, double y) {
  const Document& d = doc();
  int p = 0, li = 0;
  double top = 0;
  bool found = false;
  for (int i = 0; i < static_cast<int>(d.layout.size()) && !found; ++i) {
    const ParagraphLayout& para = d.layout[i];
    for (int l = 0; l < static_cast<int>(para.lines.size()); ++l) {
      // Noted before the test, so a point below the text ends up on the last line. A point above
      // it meets the first line's test at once. The layout must hold at least one line.
      p = i;
      li = l;
      if (y < top + para.lines[l].height) {
        found = true;
        break;
      }
      top += para.lines[l].height;
    }
  }
  const ParagraphLayout& para = d.layout[p];
  const LayoutLine& line = para.lines[li];
  const bool last_line = li + 1 == static_cast<int>(para.lines.size());
  double edge = line.x;
  for (const Run& r : runs_of(p, line.first, line.last)) {
    const pl::LogFont lf = font_for_format(r.format);
    for (int i = r.first; i <= r.last; ++i) {
      const double w = measure_text(lf, std::string_view(d.paragraphs[p]).substr(i, 1));
      // The nearer edge of the character wins, and the middle goes to the right: for a character
      // from 100 to 110, 104 gives i and 105 gives i + 1. A point left of the line gives its first
      // character.
      if (x < edge + w) return {p, x - edge < edge + w - x ? i : i + 1};
      edge += w;
    }
  }
  // Right of a wrapped line the position is before its last character, since the one after it
  // already belongs to the next line.
  return {p, last_line ? para.length : std::max(line.first, line.last)};
}

TextPos line_home(TextPos pos) {
  const ParagraphLayout& para = doc().layout[pos.p];
  return {pos.p, std::max(0, para.lines[line_of(para, pos.c)].first)};
}

TextPos line_end(TextPos pos) {
  const ParagraphLayout& para = doc().layout[pos.p];
  const int l = line_of(para, pos.c);
  // The end of the paragraph is a place of its own; on earlier lines the last character's index is
  // as far as a position can go and still be on that line.
  if (l + 1 == static_cast<int>(para.lines.size())) return {pos.p, para.length};
  return {pos.p, para.lines[l].last};
}

TextPos line_neighbour(TextPos pos, int delta) {
  const Document& d = doc();
  const CaretPlace here = caret_geometry(pos);
  // Number the lines of the whole text, move, clamp.
  int index = here.line;
  for (int i = 0; i < pos.p; ++i) index += static_cast<int>(d.layout[i].lines.size());
  int total = 0;
  for (const ParagraphLayout& p : d.layout) total += static_cast<int>(p.lines.size());
  // Moving up from the first line or down from the last one stays on that line.
  index = std::clamp(index + delta, 0, total - 1);
  double top = 0;
  for (int i = 0; i < static_cast<int>(d.layout.size()); ++i)
    for (const LayoutLine& l : d.layout[i].lines) {
      // The middle of the line is probed, so rounding at its edges can't select a neighbouring
      // line.
      if (index-- == 0) return position_at(here.x, top + l.height / 2);
      top += l.height;
    }
  return pos;
}

}  // namespace yve

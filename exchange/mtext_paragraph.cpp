// One paragraph of an MTEXT: its formatting codes become the paragraph's
// text with the program's codes, and its height and font changes.
#include <algorithm>
#include <charconv>
#include <cmath>

#include "exchange/import_item_state.h"
#include "exchange/import_text_state.h"
#include "exchange/mtext_layout.h"
#include "exchange/text_code_context.h"
#include "exchange/text_codes.h"

namespace {

using yv::text_codes::Escape;

// Heights closer together than this count as equal and record no change.
constexpr double kHeightChange = 1e-6;
constexpr double kFontHeightChange = 0.001;
constexpr std::size_t kMaxFamily = 31;

// The changes keep one entry per position: a later change at the same
// place replaces the earlier one.
void recordHeight(Rdwg_Paragraph& p, std::size_t at, double height) {
  // Positions count characters of the output text, not of the source, since the codes taken out
  // make the two differ.
  const int position = static_cast<int>(at);
  if (!p.heights.empty() && p.heights.back().position == position)
    p.heights.back().height = height;
  else
    p.heights.push_back({position, height});
}
void recordFont(Rdwg_Paragraph& p, std::size_t at, int font) {
  const int position = static_cast<int>(at);
  if (!p.fonts.empty() && p.fonts.back().position == position)
    p.fonts.back().font = font;
  else
    p.fonts.push_back({position, font});
}

// Gives null for an index outside the font table, so callers test the pointer before they read a
// flag.
const Rdwg_Layout_Font* layoutFont(int index) {
  if (index < 0 || index >= static_cast<int>(Rdwg_Layout.fonts.size())) return nullptr;
  return &Rdwg_Layout.fonts[static_cast<std::size_t>(index)];
}
// Either the text state's flag or the current font's own is enough, so the answer can change at a
// font code or a closing brace.
bool rightToLeftNow() {
  const auto* f = layoutFont(Rdwg_Format_State.current.font);
  return Rdwg_Text_State.rightToLeft != 0 || (f != nullptr && f->rightToLeft != 0);
}
bool greekNow() {
  const auto* f = layoutFont(Rdwg_Format_State.current.font);
  return Rdwg_Text_State.greek != 0 || (f != nullptr && f->greek != 0);
}

// The paragraph being built: the source, where it is read, the output.
struct Builder {
  Rdwg_Paragraph& paragraph;
  std::string in;
  std::size_t i = 0;
  std::string out;

  Rdwg_Format_Level& level() { return Rdwg_Format_State.current; }
  int position() const { return static_cast<int>(i); }
  // Moves i to where rdwg_skip_code stops, so a caller that rejects the argument has still
  // consumed the code.
  std::string argument() {
    std::string a;
    int at = position();
    rdwg_skip_code(in, at, static_cast<int>(in.size()), a);
    i = static_cast<std::size_t>(at);
    return a;
  }
  int number() {
    int at = position();
    const int n = rdwg_read_number_code(in, at, static_cast<int>(in.size()));
    i = static_cast<std::size_t>(at);
    return n;
  }
  // Runs after i has passed the brace: the forward fill starts at the character behind it, the
  // backward fill at the last character written. With no output yet that index would be -1, hence
  // the test.
  void fillAroundBrace() {
    rdwg_blank_fill_forward(in, position());
    if (!out.empty()) rdwg_blank_fill_back(out, static_cast<int>(out.size()) - 1);
  }

  void openGroup() {
    ++i;
    rdwg_format_push();
    fillAroundBrace();
  }
  // The pop overwrites the current level, so a copy is taken first. Whatever differs from the copy
  // is recorded at the output's end, and the text after the brace returns to the outer font and
  // height.
  void closeGroup() {
    ++i;
    const Rdwg_Format_Level before = level();
    rdwg_format_pop();
    if (level().font != before.font) recordFont(paragraph, out.size(), level().font);
    if (std::fabs(level().height - before.height) > kHeightChange)
      recordHeight(paragraph, out.size(), level().height);
    fillAroundBrace();
    if (i < in.size() && in[i] == '\\') return;
    // Writes the code that restores the outer state: in "{\Labc}d" the group set underline to 1
    // and the pop brings back 0, so "\l" goes out before the d.
    if (level().underline != before.underline) out += level().underline != 0 ? "\\L" : "\\l";
    if (level().overline != before.overline) {
      out += level().overline != 0 ? "\\O" : "\\o";
      Rdwg_Text_State.fit = 1;
    }
  }

  // A number followed by x is a factor on the current height: at height 2.5, "1.5x" gives 3.75,
  // while plain "1.5" gives 1.5. An argument that does not start with a number changes nothing.
  void height() {
    const std::string a = argument();
    double value = 0;
    const auto [ptr, error] = std::from_chars(a.data(), a.data() + a.size(), value);
    if (error != std::errc{} || ptr == a.data()) return;
    const bool times = ptr < a.data() + a.size() && (*ptr == 'x' || *ptr == 'X');
    const double h = times ? level().height * value : value;
    // A height that is not a positive number would leave nothing to draw.
    if (!std::isfinite(h) || h <= 0) return;
    if (std::fabs(h - level().height) > kHeightChange) recordHeight(paragraph, out.size(), h);
    level().height = h;
  }

  // For \f the name ends at the first blank or bar and has at most 31 characters, while the whole
  // argument goes along as the third value: "Arial|b1|i0" gives the name "Arial". For \F the
  // argument is looked up under the text's current style.
  void font(bool family) {
    const std::string a = argument();
    int index = 0;
    if (family) {
      const std::string name = a.substr(0, std::min(a.find_first_of(" |"), kMaxFamily));
      index = rdwg_layout_font(name, name, a);
    } else {
      index = rdwg_layout_font(Rdwg_Text_State.style, a, "");
    }
    const auto& h = paragraph.heights;
    // Brings the height list up to the current level at the place where the font changes, if the
    // last entry is off by more than 0.001.
    if (!h.empty() && std::fabs(h.back().height - level().height) > kFontHeightChange)
      recordHeight(paragraph, out.size(), level().height);
    recordFont(paragraph, out.size(), index);
    level().font = index;
  }

  // Returns false, with i unmoved, when no escape starts here, and code() then treats the
  // backslash as text. Otherwise the full escape length is consumed, whether it was written,
  // dropped or kept.
  bool escape() {
    const int code = yv::text_codes::escapeAt(in, i);
    if (code == 0) return false;
    std::string written;
    switch (yv::text_codes::escapeText(code, rightToLeftNow(), written)) {
      case Escape::Written: out += written; break;
      case Escape::Dropped: break;
      case Escape::Kept: out.append(in, i, yv::text_codes::kEscapeLength); break;
    }
    i += yv::text_codes::kEscapeLength;
    return true;
  }

  // The code after a backslash at in[i].
  void code() {
    // Needs a character after the backslash; run() checks that before it calls.
    const char c = in[i + 1];
    switch (c) {
      case '{':
      case '}':
        // An escaped brace goes out bare and opens or closes no group, because i passes both
        // characters before run() looks again.
        out += c;
        i += 2;
        return;
      case '\\':
        out.append(in, i, 2);  // stays doubled: the layout counts it as one
        i += 2;
        return;
      case 'S': {
        int at = position(), outAt = 0;
        rdwg_copy_stack(in, at, out, outAt, static_cast<int>(in.size()));
        i = static_cast<std::size_t>(at);
        return;
      }
      case 'L':
      case 'l':
        // The code stays in the output and is also noted in the level, which lets closeGroup() see
        // the difference and undo it.
        out.append(in, i, 2);
        level().underline = c == 'L' ? 1 : 0;
        i += 2;
        return;
      case 'O':
      case 'o': i += 2; return;
      case '~':
        out += yv::text_codes::kNoBreakBlank;
        i += 2;
        return;
      case 'A':
        // number() has already moved i, so a value out of range is skipped and not read again as
        // text.
        if (const int n = number(); n >= 0 && n <= 9) level().stackAlign = n;
        return;
      case 'H': height(); return;
      case 'F':
      case 'f': font(c == 'f'); return;
      case 'C':
        // The colour goes to the entity's words, not to the format level.
        if (const int n = number(); n >= 0 && n <= 255) Rdwg_Entity_Words.colour = n;
        return;
      case 'T':
      case 'Q':
      case 'W': argument(); return;
      default:
        if (escape()) return;
        // Only the backslash is consumed here; the character after it goes through run() as usual.
        out += '\\';  // not a code: the backslash is text
        ++i;
    }
  }

  // Other characters, through the special fonts' maps.
  void character() {
    const char c = in[i];
    const bool hasNext = i + 1 < in.size();
    const char next = hasNext ? in[i + 1] : '\0';
    std::string spec;
    // The two-character forms are tried before the single-character maps and need a next
    // character, since they consume both.
    if (Rdwg_Text_State.asSym != 0 && c == '~' && hasNext) {
      out += static_cast<char>(rdwg_as_sym_char(c, next));
      i += 2;
    } else if (Rdwg_Text_State.spec != 0 && c == '`' && hasNext &&
               rdwg_spec_chars(c, next, spec) > 0) {
      out += spec;
      i += 2;
    } else if (c == '^' && next == ' ' && yv::text_codes::readingDxf()) {
      out += '^';
      i += 2;
    } else {
      // Unsigned, so that characters above 127 reach the maps as 128 to 255 and not as negative
      // numbers. The Greek map comes first, the right-to-left map only if that gave 0, and 0 from
      // both keeps the character.
      const auto u = static_cast<unsigned char>(c);
      int mapped = greekNow() ? rdwg_greek_latin1(u) : 0;
      if (mapped == 0 && rightToLeftNow()) mapped = rdwg_rtl_char(u);
      out += mapped != 0 ? static_cast<char>(mapped) : c;
      ++i;
    }
  }

  void run() {
    while (i < in.size()) {
      const char c = in[i];
      if (c == '\t') {
        out += ' ';
        ++i;
      } else if (c == '{') {
        openGroup();
      } else if (c == '}') {
        closeGroup();
      } else if (c == '\\' && i + 1 < in.size()) {
        code();
      } else {
        // A backslash that ends the source also lands here and is treated as an ordinary
        // character.
        character();
      }
    }
  }
};

// Drops the changes that lie past a cut paragraph's end.
template <typename Change>
void dropPast(std::vector<Change>& changes, std::size_t length) {
  // The first entry stays whatever the length, so a list never becomes empty; a change exactly at
  // the end stays too.
  while (changes.size() > 1 && changes.back().position > static_cast<int>(length))
    changes.pop_back();
}

}  // namespace

void rdwg_build_paragraph(int paragraph) {
  if (paragraph < 0 || paragraph >= static_cast<int>(Rdwg_Layout.paragraphs.size())) return;
  Rdwg_Paragraph& p = Rdwg_Layout.paragraphs[static_cast<std::size_t>(paragraph)];
  // Read before the font list is replaced below, which would lose it.
  const int base = p.fonts.empty() ? 0 : p.fonts.front().font;
  auto& level = Rdwg_Format_State.current;
  if (paragraph == 0) {
    // A text's first paragraph starts from the empty stack; the groups the
    // paragraphs leave open are the ones the next text reports.
    Rdwg_Format_State = Rdwg_Format_State_Record{};
    level.height = Rdwg_Layout.height;
    level.font = base;
  }
  p.heights = {{0, Rdwg_Layout.height}};
  p.fonts = {{0, base}};
  // A group that runs on from the paragraph before keeps its height and font.
  if (std::fabs(level.height - Rdwg_Layout.height) > kHeightChange)
    recordHeight(p, 0, level.height);
  if (level.font != base) recordFont(p, 0, level.font);

  // The builder reads a copy of the text, so p.text stays whole until the finished output replaces
  // it.
  Builder b{p, p.text, 0, {}};
  rdwg_blank_fill_forward(b.in, 0);
  b.run();
  // The cut comes before the two drops, which compare positions with the final length.
  yv::text_codes::keepWithinBuffer(b.out);
  dropPast(p.heights, b.out.size());
  dropPast(p.fonts, b.out.size());
  p.text = std::move(b.out);
  p.largestHeight = 0;
  // Takes the maximum over the recorded changes: entries of 2.5 at 0 and 5 at 8 give 5. A height
  // code at the very start replaces the base entry, so the base height then no longer counts.
  for (const auto& h : p.heights) p.largestHeight = std::max(p.largestHeight, h.height);
}

/*
 * Measures texts before they are drawn or framed, from the metrics of the loaded stroke font or by
 * asking the TrueType face. Text_Extent first turns special codes into characters and strips an
 * underline prefix, then tries trueTypeExtent and falls back to adding up stroke characters if
 * that declines. Widths are counted in stroke units and scaled by the current text settings, so
 * those settings must be in force before a call. Line widths and heights, the total size and the
 * last stack placement are left in the shared Text_Line_Widths, which the next measurement
 * overwrites.
 */
#include "symbols/text_extents.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "base/engine_reset.h"
#include "console/pen_settings.h"
#include "console/prompt_line.h"
#include "geometry/drawing_scale.h"
#include "attributes/truetype_mapping.h"
#include "geometry/view_projection.h"
#include "graphics/text_export_modes.h"
#include "symbols/symbol_files.h"
#include "symbols/text_layout.h"
#include "symbols/text_settings.h"

YV_ENGINE_RECORD(Text_Line_Widths_Record, Text_Line_Widths);

namespace {
using namespace yv::symfile;

constexpr int kLineBreak = 127;
constexpr int kLineBreakAlias = 243;  // looked up as the last symbol, like 127
constexpr int kUnderscoreIndex = 64;  // what codes above 127 are measured as

// The current text settings the measures need.
struct Measure {
  // s is extra spacing as a share of a character's width, and ux and uy turn stroke units into
  // drawing units. flag1 stands for a frame and flag2 for an underline.
  double h = 0.0, r = 1.0, s = 0.0, ux = 0.0, uy = 0.0;
  int flag1 = 0, flag2 = 0;
};
Measure currentMeasure() {
  Measure m;
  int justification = 0;
  double xs = 0.0, ys = 0.0, slant = 0.0;
  Get_Text_Settings(m.flag1, m.flag2, justification, xs, ys, m.h, m.r, slant, m.s);
  yv::textStrokeUnits(m.ux, m.uy);
  return m;
}

int gridRows() { return Symbol_File_Image.layout % 256; }

// Symbol index of a character code: code - 31, with 243 as 96.
int indexOf(int code) { return code == kLineBreakAlias ? kSymbols : code - 31; }

int metricsOf(int index) {
  // Zero for an index out of range reads as "no metrics", which Char_Width_Units turns into the
  // default cell width.
  return index >= 1 && index <= kSymbols ? Symbol_File_Image.metrics[index - 1] : 0;
}

// Without the unsigned cast, codes above 127 would turn negative and miss the comparisons with the
// line break codes. The index is not checked here, so callers test it against n first.
unsigned char at(std::string_view text, int i) {
  return static_cast<unsigned char>(text[static_cast<std::size_t>(i)]);
}

}  // namespace

int Justify_Offset(int j, double& offset) {
  const double h = yv::textHeight();
  // For example j = 4 gives half the height and returns 1 (right), while j = 8 gives the full
  // height and returns 2 (centre).
  offset = j < 3 ? 0.0 : j < 6 ? h / 2.0 : h;
  return j % 3;
}

void Split_Origin_Word(int L, int& k1, int& k2) {
  k1 = L / 128;
  k2 = L % 128;
}

int Char_Width_Units(int index) {
  const int e = metricsOf(index);
  // A negative entry carries the width in units in its high half; otherwise the high half counts
  // cells of 100 units, with 0 meaning one more than the grid rows. Both lose 200 units: 8 cells
  // give 600, and an empty entry with 9 rows gives 10 cells, so 800.
  if (e < 0) return yv::highHalf(-e) - 200;
  const int cells = yv::highHalf(e) != 0 ? yv::highHalf(e) : gridRows() + 1;
  return cells * 100 - 200;
}

void Char_Origin_Offsets(int index, int& ox, int& oy) {
  ox = oy = 0;
  const int e = metricsOf(index);
  if (e < 0) {
    // The offsets table is read for negative entries alone, and metricsOf returns those just for
    // indexes 1 to 96, so this access stays in range.
    const int offset = Symbol_File_Image.offsets[index - 1];
    ox = -yv::lowHalf(offset);
    oy = -yv::highHalf(offset);
  } else if (e > 0 && yv::lowHalf(e) != 0) {
    int k1 = 0, k2 = 0;
    Split_Origin_Word(yv::lowHalf(e), k1, k2);
    ox = -100 * k1;
    oy = -100 * k2;
  }
}

void Char_Advance(int character, double& ax, double& ay) {
  const Measure m = currentMeasure();
  int ox = 0, oy = 0;
  Char_Origin_Offsets(indexOf(character), ox, oy);
  // Without an origin offset the bearing is one cell of 100 units; an origin digit of 1 gives -100
  // and so a bearing of 0.
  ax = (ox + 100) * m.ux;
  ay = (oy + 100) * m.uy;
}

void Char_Width(int character, double& w, double& w2) {
  const Measure m = currentMeasure();
  const int index = indexOf(character);
  // A line break or a code outside the font has no metrics to use here, so it counts as one text
  // height plus spacing.
  if (index < 1 || index > kSymbols - 1) {
    w = w2 = (1.0 + m.s) * m.h;
    return;
  }
  w = Char_Width_Units(index) * m.ux * (1.0 + m.s);
  w2 = w;
  const int e = metricsOf(index);
  int k1 = 0, k2 = 0;
  if (e > 0) Split_Origin_Word(yv::lowHalf(e), k1, k2);
  if (k1 > 1) w2 = 0.0;
}

int Parse_Stack(std::string_view text, int n, int position, int state, double& numOffset,
                double& denOffset, double& stackWidth, char& separator, int& consumed) {
  numOffset = denOffset = stackWidth = 0.0;
  separator = ' ';
  consumed = 0;
  // Clipping n to the view lets the index tests below rely on n alone, even if the caller passes a
  // larger count.
  n = std::min<int>(n, static_cast<int>(text.size()));
  if (state != 0 || position < 0 || position + 1 >= n ||
      text[static_cast<std::size_t>(position)] != '\\' ||
      text[static_cast<std::size_t>(position) + 1] != 'S')
    return 0;
  int i = position + 2;
  consumed = 2;
  Text_Line_Widths.stackPlacement = 1;
  if (i + 1 < n && at(text, i) >= '0' && at(text, i) <= '2' &&
      text[static_cast<std::size_t>(i) + 1] == ':') {
    // Placement is 1 without a digit, and "0:" to "2:" give 1 to 3. In "\S1:3/4;" it becomes 2 and
    // consumed ends at 4, since the fraction's own characters are not counted.
    Text_Line_Widths.stackPlacement += at(text, i) - '0';
    i += 2;
    consumed += 2;
  }
  double num = 0.0, den = 0.0, w = 0.0, w2 = 0.0;
  bool denominator = false;
  for (; i < n && at(text, i) != 0; ++i) {
    const char c = text[static_cast<std::size_t>(i)];
    if (!denominator && (c == '/' || c == '^')) {
      separator = c;
      denominator = true;
      if (c == '^' && i + 1 < n && text[static_cast<std::size_t>(i) + 1] == ' ') ++i;
      continue;
    }
    if (denominator && c == ';') break;
    Char_Width(at(text, i), w, w2);
    (denominator ? den : num) += w;
  }
  stackWidth = std::max(num, den);
  if (separator == '/') {
    // The narrower part is centred on the wider one: widths 4 over 10 move the numerator by 3.
    // With '^' both offsets stay 0.
    if (den > num) numOffset = (den - num) / 2.0;
    if (num > den) denOffset = (num - den) / 2.0;
  }
  return 1;
}

namespace {

// The TrueType measure of a text in font `font`: the lines cut at
// character 127 and at "@@", each measured in the face; false when the face
// does not answer.
bool trueTypeExtent(int font, const std::string& text, int n, const Measure& m, double& W,
                    double& H) {
  // A false return sends Text_Extent on to the stroke measure, which is also what a non-positive
  // width ratio or a 3D view gets.
  if (m.r <= 0.0 || Any_View_Is_3D(0) != 0) return false;
  int mapped = font;
  if (Use_TrueType_Font(mapped, m.h) != 1) return false;
  Text_Line_Widths.stackPlacement = 0;
  W = H = 0.0;
  int from = 0;
  bool measured = false;
  // i runs up to n itself, so that the last line is measured although no break follows it.
  for (int i = 0; i <= n; ++i) {
    const bool end = i == n;
    const bool lineBreak = !end && static_cast<unsigned char>(text[static_cast<std::size_t>(i)]) ==
                                       yv::text_layout::kLineBreak;
    const bool atSigns = !end && i + 1 < n && text[static_cast<std::size_t>(i)] == '@' &&
                         text[static_cast<std::size_t>(i) + 1] == '@';
    if (!end && !lineBreak && !atSigns) continue;
    const std::string line =
        text.substr(static_cast<std::size_t>(from), static_cast<std::size_t>(i - from));
    double wf = 1.0, hf = 1.0;
    if (TrueType_Text_Extent(mapped, line, static_cast<int>(line.size()), wf, hf) != 1)
      return false;
    measured = true;
    const double w = wf * m.h;
    W = std::max(W, w);
    // Lines before the last add the face's own height factor, the last just the text height: with
    // height 2 and factor 1.5, two lines make 3 + 2 = 5.
    H += end ? m.h : hf * m.h;
    if (Text_Line_Widths.count < yv::text_extent::kMaxLines) {
      Text_Line_Widths.width[Text_Line_Widths.count] = w;
      Text_Line_Widths.height[Text_Line_Widths.count] = m.h;
      ++Text_Line_Widths.count;
    }
    from = i + (atSigns ? 2 : 1);
    // The extra step skips the second "@", which could otherwise pair up with a third one.
    if (atSigns) ++i;
  }
  if (m.flag1 != 0 && !yv::exportMeasuresText()) {
    W += m.h;
    H += m.h;
  }
  return measured;
}

}  // namespace

void Text_Extent(std::string_view whole, int n, double& W, double& H) {
  Measure m = currentMeasure();
  n = std::clamp(n, 0, std::min<int>(yv::text_extent::kMaxText, static_cast<int>(whole.size())));
  std::string text(whole.substr(0, static_cast<std::size_t>(n)));
  const int font = std::max(Text_Settings.fontNumber, 1);
  const bool trueType = Map_TrueType_Font(font) == 1;
  // The percent codes are marks in every font; a stroke font draws them as
  // the glyphs that stand for them.
  Percent_Codes_To_Chars(text, n);
  if (!trueType) {
    Chars_To_Stroke_Glyphs(text, n);
    // The opaque-background marker is no text in a stroke font.
    if (n >= 3 && text.compare(0, 3, "[[!") == 0) {
      text.erase(0, 3);
      n -= 3;
    }
  }
  Text_Line_Widths.count = 0;
  Text_Line_Widths.width[0] = 0.0;
  // An underline prefix is not measured and underlines the text.
  int first = 1;
  Underline_Prefix(text, n, first, Text_Settings.flag2);
  // m was filled before the prefix was read, so the underline flag has to be fetched again.
  m.flag2 = Text_Settings.flag2;
  if (trueType && trueTypeExtent(font, text.substr(static_cast<std::size_t>(first - 1)),
                                 n - (first - 1), m, W, H)) {
    if (Text_Line_Widths.width[0] < 0.01) Text_Line_Widths.width[0] = W;
    Text_Line_Widths.lastWidth = W;
    Text_Line_Widths.lastHeight = H;
    return;
  }
  W = H = 0.0;
  double cw = 0.0;
  auto endLine = [&] {
    // Negative widths are kept as well, so a line running backwards yields a negative W instead of
    // 0.
    if ((cw > W && cw > 0.0) || (cw < W && cw < 0.0)) W = cw;
    if (Text_Line_Widths.count < yv::text_extent::kMaxLines) {
      Text_Line_Widths.width[Text_Line_Widths.count] = cw;
      Text_Line_Widths.height[Text_Line_Widths.count] = m.h;
      ++Text_Line_Widths.count;
    }
    cw = 0.0;
  };
  bool stackOpen = false, denominator = false, scriptOpen = false;
  char separator = ' ';
  double num = 0.0, den = 0.0;
  for (int i = first - 1; i < n && at(text, i) != 0; ++i) {
    const int code = at(text, i);
    if (stackOpen) {
      if (code == ';') {
        cw += (separator == '^' || num >= den) ? num : den;
        stackOpen = false;
      } else if (!denominator && (code == '/' || code == '^')) {
        denominator = true;
        separator = static_cast<char>(code);
        if (code == '^' && i + 1 < n && text[static_cast<std::size_t>(i) + 1] == ' ') ++i;
      } else {
        double w = 0.0, w2 = 0.0;
        Char_Width(code, w, w2);
        (denominator ? den : num) += w;
      }
      continue;
    }
    if (code == '[' && i + 1 < n && text[static_cast<std::size_t>(i) + 1] == '[') {
      double a = 0.0, b = 0.0, width = 0.0;
      int taken = 0;
      if (Parse_Stack(text, n, i + 2, 0, a, b, width, separator, taken) == 1) {
        stackOpen = true;
        denominator = false;
        separator = ' ';
        num = den = 0.0;
        // Parse_Stack serves here just to recognise the opening; its widths are dropped and the
        // loop measures the parts itself. In "[[\S1/2;" taken is 2, so i goes from 0 to 3 and the
        // loop's own step lands on the "1".
        i += 1 + taken;
        if (H == 0.0) H = 1.333 * m.h;
      } else if (scriptOpen) {
        scriptOpen = false;
        ++i;
        if (i + 1 < n && text[static_cast<std::size_t>(i) + 1] == '/') cw -= m.h / 2.0;
      } else {
        scriptOpen = true;
        i += 2;  // the two "[" and the kind of script
      }
      continue;
    }
    const int index =
        code > kLineBreak && code != kLineBreakAlias ? kUnderscoreIndex : indexOf(code);
    if (index == kSymbols) {
      // A break adds 1.5 heights and the last line one more below, so three lines of height 2 make
      // 3 + 3 + 2 = 8.
      H += 1.5 * m.h;
      endLine();
      continue;
    }
    if (index < 1 || index > kSymbols) {
      const std::string shown = std::to_string(index);
      Show_Message_Text(yv::text_extent::kUnknownCharacterMessage, shown,
                        static_cast<int>(shown.size()));
      continue;
    }
    const float size = Symbol_File_Image.sizes[index - 1];
    if (size < 0.0F) {
      // A negative size makes the character switch the text height. Set_Text_Size changes the
      // current settings, so the new height outlasts this call, and the stroke units must be
      // fetched again to match it.
      m.h = -size * Drawing_Scale_Common.baseScale;
      Set_Text_Size(m.h);
      yv::textStrokeUnits(m.ux, m.uy);
    }
    int units = Char_Width_Units(index);
    if (units == 0) units = gridRows() + 1;
    double width = units * m.ux;
    const bool last = i + 1 >= n || at(text, i + 1) == 0;
    const bool beforeBreak =
        !last && (at(text, i + 1) == kLineBreak || at(text, i + 1) == kLineBreakAlias);
    // Spacing goes between characters, not after the last one of a line: with s = 0.5, three
    // characters of width 2 make 3 + 3 + 2 = 8.
    if (m.s != 0.0 && !last && !beforeBreak) width *= 1.0 + m.s;
    cw += width;
  }
  endLine();
  H += m.h;
  // The export measures the characters alone: it writes frame and
  // underline itself.
  if (!yv::exportMeasuresText()) {
    if (m.flag1 != 0) {
      H += m.h;
      W += (1.0 + m.s) * m.r * m.h;
    } else if (m.flag2 % 4 != 0) {
      H += m.h / 2.0;
    }
  }
  if (Text_Line_Widths.width[0] < 0.01) Text_Line_Widths.width[0] = W;
  Text_Line_Widths.lastWidth = W;
  Text_Line_Widths.lastHeight = H;
}

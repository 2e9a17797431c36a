/*
 * Draws a marked-up text chunk by chunk along a rotated baseline. ttfDrawText turns drawing units
 * into device pixels, measures the whole text to find its aligned start, then moves a pen past
 * each chunk by that chunk's measured width. drawChunk sends a chunk either to the SVG stream or
 * to the device, where fonts come from a small cache. The width factor is global state, so the
 * helpers that change it put the previous value back.
 */
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "base/engine_reset.h"
#include "graphics/world_coordinates.h"
#include "output/font_matching.h"
#include "output/svg_output.h"
#include "output/truetype_markup.h"
#include "output/truetype_text.h"

using namespace yv::ttf;

namespace {

constexpr double kDegrees = 57.29577951308232;
constexpr double kScriptShift = 0.375, kScriptSize = 0.75;
constexpr double kBoxReach = 0.85;
// How far the parts of a stack stand above and below the baseline, in text
// heights, by the stack's alignment mode.
constexpr double kUpperRaise[] = {1.333, 0.667, 0.0};
// Mode 0 leaves the lower text on the baseline, mode 2 the upper one, and mode 1 moves both away
// from it equally.
constexpr double kLowerDrop[] = {0.0, 0.667, 1.333};

struct Pen {
  double x = 0, y = 0;
};

// One text being drawn: the device sizes and the font it is drawn with.
struct Text_Run {
  const TrueType_Font_Entry* entry = nullptr;
  Font_Description description;
  double c = 1, s = 0;     // the baseline's direction
  double textHeight = 0;   // device pixels
  double fontHeight = 0;   // device pixels of the cell
  double widthFactor = 1;  // the user's factor times the entry's
  bool underline = false;
  bool draw = true;
  bool svg = false;
};

// The fonts made for the chunks drawn last: a redraw draws the same texts
// again, and making a font opens its face.
struct Made_Font {
  Font_Description d;
  std::uint32_t font = 0;
};
constexpr std::size_t kMadeFonts = 32;
// Owns its fonts, oldest first; a font taken out must also go through deleteFont.
std::vector<Made_Font> madeFonts;

void releaseMadeFonts() {
  for (const Made_Font& m : madeFonts) deleteFont(m.font);
  madeFonts.clear();
}
YV_ENGINE_RELEASE_HOOK(releaseMadeFonts);

// A field that changes the font must be compared here, or fontFor returns a font made for another
// description. trueTypeOnly can be left out because ttfDrawText sets it for every text.
bool sameDescription(const Font_Description& a, const Font_Description& b) {
  return a.face == b.face && a.height == b.height && a.width == b.width &&
         a.escapement == b.escapement && a.orientation == b.orientation && a.weight == b.weight &&
         a.italic == b.italic && a.underline == b.underline;
}

// The cache keeps ownership of the font returned, so callers must not delete it. A failed creation
// gives 0 and is not stored, so the next draw tries again.
std::uint32_t fontFor(const Font_Description& d) {
  for (const Made_Font& m : madeFonts)
    if (sameDescription(m.d, d)) return m.font;
  const std::uint32_t font = createFont(d);
  if (font == 0) return 0;
  // The font made first goes, not the one used least recently: a hit does not change the order.
  if (madeFonts.size() == kMadeFonts) {
    deleteFont(madeFonts.front().font);
    madeFonts.erase(madeFonts.begin());
  }
  madeFonts.push_back({d, font});
  return font;
}

// Rounds to whole pixels within 1 to kLargestHeight: 12.5 gives 13 and 0.3 gives 1. Measures take
// the unrounded height instead.
int fontHeightOf(double chunkHeight) {
  return std::clamp(static_cast<int>(chunkHeight + 0.5), 1, kLargestHeight);
}

// The width of a chunk in device pixels at its height.
double chunkWidth(const Text_Run& run, const std::string& text, double chunkHeight) {
  double width = 0, lineHeight = 0;
  const double previous = ttfSetWidthFactor(run.widthFactor);
  ttfTextExtent(run.description, chunkHeight, text, -1, width, lineHeight);
  ttfSetWidthFactor(previous);
  return width;
}

void writeSvgCharacters(std::FILE* out, const std::string& text) {
  for (const unsigned char ch : text) {
    if (ch == 176)
      std::fputs("&#xB0;", out);
    else if (ch == '&')
      std::fputs("&#x26;", out);
    else if (ch == '<')
      std::fputs("&#x3C;", out);
    // Bytes beyond ASCII as character references, so the file stays well
    // formed; control bytes have no place in an SVG text.
    else if (ch >= 128)
      std::fprintf(out, "&#x%X;", static_cast<unsigned>(unicodeOf(ch)));
    else if (ch >= 32)
      std::fputc(ch, out);
  }
}

void writeSvgText(const Text_Run& run, int X, int Y, const std::string& text,
                  double chunkFontHeight, double angle, int weight, bool italic) {
  std::FILE* out = Svg_Output.stream;
  if (out == nullptr) return;
  // SVG angles grow clockwise, hence the sign. The value is cut to two decimals: 0.5 radians gives
  // -28.64, and a turn below 0.01 degrees is written as none.
  const double degrees = std::trunc(-angle * kDegrees * 100) / 100;
  const bool rotated = degrees != 0;
  int x = svg_x(X), y = svg_y(Y);
  if (rotated) {
    std::fprintf(out, "<g transform=\"translate(%d,%d)\">\n", x, y);
    std::fprintf(out, "<g transform=\"rotate(%lf)\">\n", degrees);
    // The outer group already holds the position, so the text starts at its origin and turns about
    // its own start.
    x = y = 0;
  }
  // Red is in the lowest byte: 0x0000FF is written as rgb(255,0,0).
  const std::uint32_t colour = deviceTextColour();
  std::fprintf(out,
               "<text x=\"%d\" y=\"%d\" font-family=\"%s\" font-size=\"%lfpx\" "
               "fill=\"rgb(%d,%d,%d)\"",
               x, y, run.entry->face.c_str(), chunkFontHeight, static_cast<int>(colour & 0xFF),
               static_cast<int>((colour >> 8) & 0xFF), static_cast<int>((colour >> 16) & 0xFF));
  if (weight == 700) std::fputs(" font-weight=\"bold\"", out);
  if (italic) std::fputs(" font-style=\"italic\"", out);
  std::fputs(">", out);
  writeSvgCharacters(out, text);
  std::fputs("</text>\n", out);
  if (rotated) std::fputs("</g>\n</g>\n", out);
}

// The filled box behind a chunk: from 0.85 of the cell's ascent share above
// the baseline to 0.85 of its descent share below, over the chunk's width.
void fillOpaqueBox(const Text_Run& run, const Pen& at, double width, const Font_Description& d,
                   int height) {
  Font_Metrics m;
  ttfTextMetrics(d, height, m);
  // With ascent 80 of height 100 and a cell of 40 pixels, the box reaches 27.2 up and 6.8 down.
  // The 0.8 stands in when the metrics give no height.
  const double share = m.height > 0 ? static_cast<double>(m.ascent) / m.height : 0.8;
  const double up = kBoxReach * height * share, down = kBoxReach * height * (1 - share);
  const double us[4] = {0, width, width, 0}, vs[4] = {up, up, -down, -down};
  int xs[4], ys[4];
  // Turns each corner from along and up the baseline into device directions, so the box follows a
  // rotated text.
  for (int i = 0; i < 4; ++i)
    outputPoint(at.x + us[i] * run.c - vs[i] * run.s, at.y + us[i] * run.s + vs[i] * run.c, xs[i],
                ys[i]);
  fillQuad(xs, ys, printerOutput() ? 0xFFFFFF : windowBackground());
}

void drawChunk(const Text_Run& run, const Markup_Chunk& chunk, const Pen& at, double chunkHeight,
               double angle) {
  // Nothing is drawn while output is suppressed, but ttfDrawText still measures and moves the pen,
  // so the end position is the same.
  if (!run.draw || chunk.text.empty()) return;
  Font_Description d = run.description;
  const int height = fontHeightOf(chunkHeight);
  d.height = height;
  // The bar of a stack is drawn as the underline of its upper text.
  d.underline = run.underline || (chunk.part == Markup_Part::StackUpper && chunk.bar);
  ttfAdjustWidth(d, chunkHeight, run.widthFactor);
  int X = 0, Y = 0;
  outputPoint(at.x, at.y, X, Y);
  if (run.svg) {
    // Scripts shrink through this ratio: a text height of 20 gives a font size of 26.66, and
    // 19.995 at the script's 0.75.
    const double scale = run.fontHeight > 0 ? chunkHeight / run.fontHeight : 1.0;
    writeSvgText(run, X, Y, chunk.text, run.textHeight * kSvgHeightFactor * scale, angle, d.weight,
                 d.italic);
    return;
  }
  const double previous = ttfSetWidthFactor(run.widthFactor);
  std::vector<int> advances;
  // The advances at the exact height, so the characters stand where the
  // measures put them.
  ttfTextAdvances(d, chunkHeight, chunk.text, advances);
  if (chunk.opaque || Text_Output.opaque != 0) {
    double width = 0;
    for (const int a : advances) width += a;
    // The box must come before the characters, or it would cover them. Its width is the sum of the
    // same advances that place them.
    fillOpaqueBox(run, at, width, d, height);
  }
  if (const std::uint32_t font = fontFor(d); font != 0)
    drawCharacters(font, X, Y, chunk.text, advances, deviceTextColour());
  ttfSetWidthFactor(previous);
}

}  // namespace

void ttfDrawText(double& x, double& y, const std::string& text, int length, double boxWidth,
                 double height, int underline, int alignment, double angle, double widthFactor,
                 double slant, int bold, int entry, int centreInBox) {
  // On these inputs x and y stay as they were.
  if (entry < 0 || entry >= Font_Match_Table.count || height <= 0) return;
  const std::string shown =
      text.substr(0, static_cast<std::size_t>(std::clamp(length, 0, kLongestText)));
  // Drawing units per device pixel: a yScale of 2 gives 0.5, so a height of 10 becomes 20 pixels.
  const double px = View_Transform.xScale != 0 ? 1.0 / std::abs(View_Transform.xScale) : 1.0;
  const double py = View_Transform.yScale != 0 ? 1.0 / std::abs(View_Transform.yScale) : px;

  Text_Run run;
  run.entry = &Font_Match_Table.entry[entry];
  run.svg = Svg_Output.on != 0;
  // SVG output is written even while device output is suppressed.
  run.draw = run.svg || !outputSuppressed();
  run.c = std::cos(angle);
  run.s = std::sin(angle);
  run.textHeight = height / py;
  run.fontHeight = run.textHeight * run.entry->ascent_ratio;
  run.widthFactor = widthFactor * run.entry->width_factor;
  run.underline = underline != 0;
  run.description = run.entry->description;
  run.description.trueTypeOnly = true;
  // In tenths of a degree, cut to an integer: 0.5 radians gives 286.
  run.description.escapement = run.description.orientation =
      static_cast<int>(angle * kDegrees * 10);
  run.description.italic = slant > 0;
  run.description.weight = bold > 0 ? 700 : 400;
  run.description.width = 0;

  // The width of the whole text without its markup, at the drawing height.
  const double width = chunkWidth(run, plainText(shown), run.fontHeight);
  const Alignment_Shift shift = alignmentShift(alignment);
  const double along = width * shift.along, across = run.textHeight * shift.across;
  // Goes back along the baseline and down across it by the shifts, both turned by the text's
  // angle.
  Pen pen{x - along * run.c + across * run.s, y - along * run.s - across * run.c};
  if (centreInBox != 0 && alignment == 1) {
    // Half the room left in the box, in pixels: a box of 200 and a text of 120 move the start back
    // by 40.
    const double inset = (boxWidth / px - width) / 2;
    pen.x -= inset * run.c;
    pen.y -= inset * run.s;
  }

  Markup_Reader reader(shown);
  Markup_Chunk chunk;
  Pen stackOrigin;
  double stackWidth = 0;
  auto offsetPen = [&](const Pen& from, double alongBy, double up) {
    return Pen{from.x + alongBy * run.c - up * run.s, from.y + alongBy * run.s + up * run.c};
  };
  while (reader.next(chunk)) {
    const bool script =
        chunk.part == Markup_Part::Subscript || chunk.part == Markup_Part::Superscript;
    const double chunkHeight = script ? run.fontHeight * kScriptSize : run.fontHeight;
    const double w = chunkWidth(run, chunk.text, chunkHeight);
    // Keeps the index within the raise and drop tables.
    const int mode = std::clamp(chunk.stackMode, 0, 2);
    switch (chunk.part) {
      case Markup_Part::Plain:
        drawChunk(run, chunk, pen, chunkHeight, angle);
        pen = offsetPen(pen, w, 0);
        break;
      case Markup_Part::Subscript:
      case Markup_Part::Superscript: {
        // The shift goes only into the position drawn at; the pen itself stays on the baseline for
        // the next chunk.
        const double up =
            (chunk.part == Markup_Part::Superscript ? 1 : -1) * kScriptShift * run.textHeight;
        drawChunk(run, chunk, offsetPen(pen, 0, up), chunkHeight, angle);
        pen = offsetPen(pen, w, 0);
        break;
      }
      case Markup_Part::StackUpper: {
        // The pen stays here until the lower part is drawn. That part relies on the origin and
        // width kept now, so the two chunks must arrive in this order.
        stackOrigin = pen;
        const double lowerWidth = chunkWidth(run, chunk.lower, chunkHeight);
        stackWidth = std::max(w, lowerWidth);
        // With a bar the narrower part is centred: widths 30 and 50 give an inset of 10. Without
        // one both parts start at the same place.
        const double inset = chunk.bar && w < lowerWidth ? (lowerWidth - w) / 2 : 0;
        drawChunk(run, chunk, offsetPen(pen, inset, kUpperRaise[mode] * run.textHeight),
                  chunkHeight, angle);
        break;
      }
      case Markup_Part::StackLower: {
        const double upperWidth = chunkWidth(run, chunk.upper, chunkHeight);
        const double inset = chunk.bar && w < upperWidth ? (upperWidth - w) / 2 : 0;
        drawChunk(run, chunk, offsetPen(stackOrigin, inset, -kLowerDrop[mode] * run.textHeight),
                  chunkHeight, angle);
        // Continues after the wider part, whichever it was.
        pen = offsetPen(stackOrigin, stackWidth, 0);
        break;
      }
    }
  }
  x = pen.x;
  y = pen.y;
}

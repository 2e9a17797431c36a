/*
 * Draws a line of text into a device context, or records it, with optional background, clipping,
 * per-character steps, underline and strike-out. extTextOut deals with its rectangle and passes
 * the text to textOut, which calls textOutSteps without steps. There the alignment and the font's
 * angle give a pen position on the baseline, from which background, glyphs and lines are painted
 * in that order, later ones over earlier ones. A recording context stores the operation and paints
 * nothing.
 */
#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/fonts/font_face.h"
#include "platform/gdi/dc_state.h"
#include "platform/gdi/painter.h"
#include "platform/gdi/scan.h"
#include "platform/gdi/text_shown.h"

namespace pl {

using namespace detail;
using namespace raster;

namespace {

Pixel blend(Pixel text, Pixel dst, unsigned a) {
  Pixel out = 0;
  for (int shift : {0, 8, 16}) {
    const unsigned t = (text >> shift) & 0xFF, d = (dst >> shift) & 0xFF;
    // Adding 127 rounds to the nearest: text 0 over 255 with a = 128 gives (255 * 127 + 127) / 255
    // = 127. The result never passes 255, so no channel spills into the next, and the top byte
    // stays 0.
    out |= ((t * a + d * (255 - a) + 127) / 255) << shift;
  }
  return out;
}

Pixel covered(Pixel text, Pixel dst, unsigned a) { return a == 255 ? text : blend(text, dst, a); }

// A glyph's coverage blended pixel by pixel through the painter's clip.
void blendGlyph(Painter& p, const GlyphImage& g, int gx, int gy, Pixel text) {
  for (int r = 0; r < g.rows; ++r)
    for (int col = 0; col < g.width; ++col) {
      const unsigned a = g.coverage[static_cast<std::size_t>(r) * g.width + col];
      // The clip may be any shape here, so each pixel is tested on its own.
      if (a == 0 || !p.visibleLogical(gx + col, gy + r)) continue;
      p.put(gx + col, gy + r, covered(text, p.get(gx + col, gy + r), a));
    }
}

// The same into a rectangular clip: the glyph's box cut to the clip once,
// then its rows written straight into the surface.
void blendGlyphDirect(Painter& p, const GlyphImage& g, int gx, int gy, Pixel text) {
  const Rect clip = p.logicalBounds();
  // The limits are columns and rows within the glyph: with gx = -3 and a clip starting at 0, c0 is
  // 3. The inner loop relies on them, as it writes to the row with no further test.
  const int c0 = std::max(0, clip.left - gx), c1 = std::min(g.width, clip.right - gx);
  const int r0 = std::max(0, clip.top - gy), r1 = std::min(g.rows, clip.bottom - gy);
  if (c0 >= c1 || r0 >= r1) return;
  const Point o = p.origin();
  // Keeps the top byte 0, as in the blended pixels.
  const Pixel ink = text & 0xFFFFFF;
  for (int r = r0; r < r1; ++r) {
    const std::uint8_t* cover = g.coverage.data() + static_cast<std::size_t>(r) * g.width;
    Pixel* row = p.surface().row(gy + r + o.y);
    for (int col = c0; col < c1; ++col) {
      const unsigned a = cover[col];
      if (a == 0) continue;
      Pixel& dst = row[gx + o.x + col];
      dst = a == 255 ? ink : blend(text, dst, a) & 0xFFFFFF;
    }
  }
}

// Fills the box (u0..u1 along the baseline, v0..v1 downwards from it) of a
// text starting at the pen position (px, py), rotated with the font.
void fillBox(Painter& p, const Font& f, double px, double py, double u0, double u1, double v0,
             double v1, Pixel colour) {
  // With the font at 90 degrees c is 0 and s is 1, so moving by u goes up the screen and moving by
  // v goes right.
  const double c = f.cosAngle(), s = f.sinAngle();
  // Along the baseline (c, -s), downwards (s, c), in y-down pixels.
  auto at = [&](double u, double v) { return PointD{px + u * c + v * s, py - u * s + v * c}; };
  const std::vector<std::vector<PointD>> box = {{at(u0, v0), at(u1, v0), at(u1, v1), at(u0, v1)}};
  BrushSource b;
  b.null = false;
  b.brush.info = {BrushStyle::Solid, colourOf(colour), HatchStyle::Horizontal};
  const Rect r = p.logicalBounds();
  scanPolygons(box, FillMode::Winding, r.top, r.bottom,
               [&](int y, int x0, int x1) { p.span(y, x0, x1, b); });
}

// Whether some of the box of a text starting at the pen position (px, py),
// rotated with the font, lies inside the painter's clip.
bool boxShown(const Painter& p, const Font& f, double px, double py, int width,
              const TextMetrics& m) {
  if (p.nothingVisible()) return false;
  const double c = f.cosAngle(), s = f.sinAngle();
  // The pen position itself lies on the box's left edge, between ascent and descent, so starting
  // from it does not enlarge the bounds. All four corners are needed because rotation can make any
  // of them the outermost.
  double left = px, right = px, top = py, bottom = py;
  for (double u : {0.0, static_cast<double>(width)})
    for (double v : {static_cast<double>(-m.ascent), static_cast<double>(m.descent)}) {
      const double x = px + u * c + v * s, y = py - u * s + v * c;
      left = std::min(left, x);
      right = std::max(right, x);
      top = std::min(top, y);
      bottom = std::max(bottom, y);
    }
  // Rounded outwards, with one more pixel on the exclusive right and bottom edges, so text that
  // barely touches the clip still counts as shown.
  const Rect box{static_cast<int>(std::floor(left)), static_cast<int>(std::floor(top)),
                 static_cast<int>(std::ceil(right)) + 1, static_cast<int>(std::ceil(bottom)) + 1};
  return !box.intersect(p.logicalBounds()).empty();
}

}  // namespace

bool extTextOut(Hdc dc, int x, int y, unsigned options, const Rect* rect, std::string_view text) {
  auto d = findDc(dc);
  if (!d) return false;
  // Without a rectangle, or an option that uses it, this is a plain textOut.
  if (!rect || !(options & (textOption::Opaque | textOption::Clipped)))
    return textOut(dc, x, y, text);
  if ((options & textOption::Opaque) && d->recording) {
    // Kept as a rectangle filled with the background colour.
    RecordedOp op;
    op.kind = RecordedKind::FillRect;
    op.points = {{rect->left, rect->top}, {rect->right, rect->bottom}};
    op.brush = {BrushStyle::Solid, d->a.bk, HatchStyle::Horizontal};
    recordOp(*d, std::move(op), true);
  } else if (options & textOption::Opaque) {
    Painter p(*d, Rop2::CopyPen);
    BrushSource b;
    b.null = false;
    b.brush.info = {BrushStyle::Solid, d->a.bk, HatchStyle::Horizontal};
    for (int row = rect->top; row < rect->bottom; ++row) p.span(row, rect->left, rect->right, b);
  }
  if (!(options & textOption::Clipped)) return textOut(dc, x, y, text);
  // The clip is narrowed to the rectangle just for this text and then put back; with no clip set,
  // the rectangle alone becomes the clip. clipValid is cleared after both changes so that a clip
  // worked out earlier is not used again.
  const std::optional<Region> saved = d->a.clip;
  d->a.clip = saved ? saved->intersect(Region(*rect)) : Region(*rect);
  d->clipValid = false;
  const bool ok = textOut(dc, x, y, text);
  d->a.clip = saved;
  d->clipValid = false;
  return ok;
}

bool textOut(Hdc dc, int x, int y, std::string_view text) {
  return textOutSteps(dc, x, y, text, nullptr);
}

// steps, when given, replaces the font's advances and must hold one entry for each byte of text.
bool textOutSteps(Hdc dc, int x, int y, std::string_view text, const int* steps) {
  auto d = findDc(dc);
  if (!d) return false;
  auto* fo = as<FontObj>(d->a.font.object);
  if (!fo || !fo->font) return false;
  const Font& f = *fo->font;
  const TextMetrics& m = f.metrics();
  const unsigned al = d->a.textAlign;
  // In this mode the x and y passed in are ignored, and the text continues from the current
  // position.
  if (al & align::UpdateCp) {
    x = d->a.position.x;
    y = d->a.position.y;
  }
  // Stays 0 for empty text, which then gets no background or lines.
  int width = 0;
  for (std::size_t i = 0; i < text.size(); ++i)
    width += steps ? steps[i] : f.advance(westernToUnicode(static_cast<unsigned char>(text[i])));
  // Offsets of the reference point inside the text box (u along, v down).
  double u = 0, v = 0;
  switch (al & align::HorizontalMask) {
    case align::Right: u = width; break;
    case align::Centre: u = width / 2; break;
    default: break;
  }
  switch (al & align::VerticalMask) {
    case align::Baseline: v = 0; break;
    case align::Bottom: v = m.descent; break;
    default: v = -m.ascent; break;
  }
  const double c = f.cosAngle(), s = f.sinAngle();
  // Only the reference point, text and steps are stored. The current position still moves, so that
  // later text using it is recorded in the right place.
  if (d->recording) {
    RecordedOp op;
    op.kind = RecordedKind::Text;
    op.points = {{x, y}};
    op.chars = std::string(text);
    if (steps) op.steps.assign(steps, steps + text.size());
    recordOp(*d, std::move(op));
    if (al & align::UpdateCp)
      d->a.position = {x + static_cast<int>(std::lround(width * c)),
                       y - static_cast<int>(std::lround(width * s))};
    return true;
  }
  // Pen position of the first character on the baseline.
  const double px = x - u * c - v * s, py = y + u * s - v * c;
  Painter p(*d, Rop2::CopyPen);
  // The listener hears of text only when there is some and its box meets the clip.
  if (const TextShownListener tell = textShownListener(); tell && !text.empty())
    if (boxShown(p, f, px, py, width, m)) tell(d->surface.get(), text);
  const Pixel textPixel = pixelOf(d->a.text);
  // Painted before the glyphs, which blend with whatever is already there.
  if (d->a.bkMode == BkMode::Opaque && width > 0)
    fillBox(p, f, px, py, 0, width, -m.ascent, m.descent, pixelOf(d->a.bk));
  int pen = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const GlyphImage& g = f.glyph(westernToUnicode(static_cast<unsigned char>(text[i])));
    // The pen is kept unrotated and each glyph is placed from the start point, so rounding errors
    // do not add up along slanted text. g.top counts upwards from the baseline and is therefore
    // subtracted.
    const int gx = static_cast<int>(std::lround(px + pen * c)) + g.left;
    const int gy = static_cast<int>(std::lround(py - pen * s)) - g.top;
    if (p.direct())
      blendGlyphDirect(p, g, gx, gy, textPixel);
    else
      blendGlyph(p, g, gx, gy, textPixel);
    pen += steps ? steps[i] : g.advance;
  }
  if (m.underlined && width > 0)
    fillBox(p, f, px, py, 0, width, f.underlinePosition(),
            f.underlinePosition() + f.underlineThickness(), textPixel);
  // The strike-out position is measured upwards from the baseline while fillBox counts downwards,
  // hence the minus sign.
  if (m.struckOut && width > 0)
    fillBox(p, f, px, py, 0, width, -f.strikeOutPosition(),
            -f.strikeOutPosition() + f.strikeOutThickness(), textPixel);
  // Moves by the full width along the baseline: at 90 degrees a width of 40 leaves x alone and
  // takes 40 from y.
  if (al & align::UpdateCp)
    d->a.position = {x + static_cast<int>(std::lround(width * c)),
                     y - static_cast<int>(std::lround(width * s))};
  return true;
}

}  // namespace pl

/*
 * Turns brushes into pixels and writes them row by row to a context's surface. A caller builds a
 * BrushSource from the context state and passes it with logical spans to a Painter, which shifts
 * them by the origin, cuts them to the clip and asks the brush for colours. Each colour goes
 * through the ROP2 mode and, on monochrome targets, is reduced to black or white.
 */
#include "platform/gdi/painter.h"

#include <algorithm>

namespace pl::raster {

namespace {

// The pattern repeats every 8 pixels. Masking with 7 also works for negative offsets: -1 gives 7.
bool hatchBit(HatchStyle h, int x, int y) {
  const int hx = x & 7, hy = y & 7;
  switch (h) {
    case HatchStyle::Horizontal: return hy == 0;
    case HatchStyle::Vertical: return hx == 0;
    case HatchStyle::ForwardDiagonal: return ((hx - hy) & 7) == 0;
    case HatchStyle::BackwardDiagonal: return ((hx + hy) & 7) == 7;
    case HatchStyle::Cross: return hx == 0 || hy == 0;
    case HatchStyle::DiagonalCross: return ((hx - hy) & 7) == 0 || ((hx + hy) & 7) == 7;
  }
  return false;
}

// A C++ remainder takes the sign of v, so -1 with n = 8 gives -1 and is moved up to 7. n must be
// positive.
int wrap(int v, int n) {
  const int m = v % n;
  return m < 0 ? m + n : m;
}

}  // namespace

bool BrushSource::at(int lx, int ly, Pixel& out) const {
  if (null) return false;
  switch (brush.info.style) {
    case BrushStyle::Solid: out = pixelOf(brush.info.colour); return true;
    case BrushStyle::Null: return false;
    case BrushStyle::Hatched:
      if (hatchBit(brush.info.hatch, lx - org.x, ly - org.y)) {
        out = pixelOf(brush.info.colour);
        return true;
      }
      if (!opaque) return false;
      out = bk;
      return true;
    case BrushStyle::Pattern: {
      const Surface& p = *brush.pattern;
      const Pixel v = p.row(wrap(ly - org.y, p.height()))[wrap(lx - org.x, p.width())];
      out = brush.patternMono ? (v ? bk : text) : v;
      return true;
    }
  }
  return false;
}

// When the object is no brush, null keeps its default of true and nothing is painted.
BrushSource brushSource(const detail::DcState& d, const detail::ObjectPtr& brush) {
  BrushSource b;
  if (auto* br = detail::as<detail::BrushObj>(brush)) {
    b.brush = *br;
    b.null = br->info.style == BrushStyle::Null;
  }
  b.text = pixelOf(d.a.text);
  b.bk = pixelOf(d.a.bk);
  b.opaque = d.a.bkMode == BkMode::Opaque;
  b.org = d.a.brushOrg;
  return b;
}

Painter::Painter(detail::DcState& d)
    : s_(*d.surface),
      clip_(d.surfaceClip()),
      bounds_(clip_.bounds()),
      simple_(clip_.isRectangle()),
      ox_(d.origin.x),
      oy_(d.origin.y),
      rop_(static_cast<int>(d.a.rop2)),
      mono_(d.mono()) {}

Painter::Painter(detail::DcState& d, Rop2 mode) : Painter(d) { rop_ = static_cast<int>(mode); }

void Painter::span(int ly, int lx0, int lx1, const BrushSource& brush) {
  if (brush.null) return;
  const int y = ly + oy_;
  if (y < bounds_.top || y >= bounds_.bottom) return;
  const int x0 = std::max(lx0 + ox_, bounds_.left);
  const int x1 = std::min(lx1 + ox_, bounds_.right);
  if (x0 >= x1) return;
  Pixel solid = 0;
  const bool isSolid = brush.solid(solid);
  Pixel* row = s_.row(y);
  for (const Rect& r : clip_.rects()) {
    // Rectangles are sorted by top, so no later one can reach row y.
    if (r.top > y) break;
    if (y >= r.bottom) continue;
    const int a = std::max(x0, r.left), b = std::min(x1, r.right);
    if (isSolid && rop_ == copy && !mono_) {
      // A plain fill (backgrounds, highlights): the pixels set at once.
      if (a < b) std::fill(row + a, row + b, solid);
      continue;
    }
    for (int x = a; x < b; ++x) {
      Pixel p = solid;
      // The brush works in logical coordinates, so x is shifted back. A false result leaves the
      // pixel as it was.
      if (!isSolid && !brush.at(x - ox_, ly, p)) continue;
      Pixel v = rop_ == copy ? p : applyRop2(rop_, p, row[x]);
      row[x] = mono_ ? toMono(v) : v;
    }
  }
}

}  // namespace pl::raster

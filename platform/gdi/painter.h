// The pixel writer behind every primitive: logical coordinates, the clip of
// the context, the raster operation and monochrome targets.
#pragma once

#include "platform/gdi/dc_state.h"

namespace pl::raster {

inline Pixel applyRop2(int code, Pixel pen, Pixel dst) {
  const unsigned t = static_cast<unsigned>(code - 1);
  Pixel r = 0;
  if (t & 1) r |= ~pen & ~dst;
  if (t & 2) r |= ~pen & dst;
  if (t & 4) r |= pen & ~dst;
  if (t & 8) r |= pen & dst;
  return r & 0xFFFFFF;
}

// Ternary raster operation: code is the truth table over (pattern, source,
// destination), bit 4*pattern + 2*source + destination.
inline Pixel applyRop3(unsigned code, Pixel pat, Pixel src, Pixel dst) {
  Pixel r = 0;
  for (unsigned k = 0; k < 8; ++k) {
    if (!(code & (1u << k))) continue;
    const Pixel p = (k & 4) ? pat : ~pat;
    const Pixel s = (k & 2) ? src : ~src;
    const Pixel d = (k & 1) ? dst : ~dst;
    r |= p & s & d;
  }
  return r & 0xFFFFFF;
}

// Monochrome targets keep black and white only.
inline Pixel toMono(Pixel p) {
  const int sum = static_cast<int>(((p >> 16) & 0xFF) + ((p >> 8) & 0xFF) + (p & 0xFF));
  return sum >= 384 ? 0xFFFFFF : 0;
}

// Where a brush's colour comes from for one pixel.
struct BrushSource {
  detail::BrushObj brush;
  bool null = true;
  Pixel text = 0, bk = 0xFFFFFF;
  bool opaque = true;
  Point org;

  // False when the brush leaves this pixel alone.
  bool at(int lx, int ly, Pixel& out) const;
  bool solid(Pixel& out) const {
    if (null || brush.info.style != BrushStyle::Solid) return false;
    out = pixelOf(brush.info.colour);
    return true;
  }
};

BrushSource brushSource(const detail::DcState& d, const detail::ObjectPtr& brush);

class Painter {
 public:
  explicit Painter(detail::DcState& d);
  // With a raster operation of its own instead of the context's ROP2 mode.
  Painter(detail::DcState& d, Rop2 mode);

  int rop() const { return rop_; }
  // One pixel through the ROP2 mode; logical coordinates.
  void plot(int lx, int ly, Pixel pen) {
    const int x = lx + ox_, y = ly + oy_;
    if (!visible(x, y)) return;
    Pixel& dst = s_.row(y)[x];
    Pixel v = rop_ == copy ? pen : applyRop2(rop_, pen, dst);
    dst = mono_ ? toMono(v) : v;
  }
  // One pixel written as it is (no ROP2). Inline: the line pieces set the
  // end pixel of every line with it.
  void put(int lx, int ly, Pixel p) {
    const int x = lx + ox_, y = ly + oy_;
    if (!visible(x, y)) return;
    s_.row(y)[x] = mono_ ? toMono(p) : p & 0xFFFFFF;
  }
  bool visibleLogical(int lx, int ly) const { return visible(lx + ox_, ly + oy_); }
  // Pixels x0..x1-1 of row y from the brush, through the ROP2 mode.
  void span(int ly, int lx0, int lx1, const BrushSource& brush);
  Pixel get(int lx, int ly) const { return s_.pixel(lx + ox_, ly + oy_); }
  // The clip bounds in logical coordinates.
  Rect logicalBounds() const { return bounds_.offset(-ox_, -oy_); }
  bool nothingVisible() const { return clip_.empty(); }
  Surface& surface() { return s_; }
  Point origin() const { return {ox_, oy_}; }
  const Region& clip() const { return clip_; }
  bool mono() const { return mono_; }
  // Plain copies into a rectangular clip: callers may write pixels directly.
  bool direct() const { return simple_ && rop_ == copy && !mono_; }

 private:
  static constexpr int copy = static_cast<int>(Rop2::CopyPen);
  bool visible(int x, int y) const {
    if (x < bounds_.left || x >= bounds_.right || y < bounds_.top || y >= bounds_.bottom)
      return false;
    return simple_ || clip_.contains(x, y);
  }

  Surface& s_;
  const Region& clip_;
  Rect bounds_;
  bool simple_;
  int ox_, oy_;
  int rop_;
  bool mono_;
};

}  // namespace pl::raster

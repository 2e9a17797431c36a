#include "platform/gdi/blit.h"

#include <algorithm>
#include <cstring>
#include <cstdlib>
#include <vector>

#include "platform/gdi/painter.h"

namespace pl {

using namespace detail;
using namespace raster;

bool ropUsesSource(Rop3 rop) { return (((rop >> 2) ^ rop) & 0x33) != 0; }
bool ropUsesPattern(Rop3 rop) { return (((rop >> 4) ^ rop) & 0x0F) != 0; }

namespace {

struct SourceImage {
  std::vector<Pixel> pixels;  // converted to the destination's kind
  std::vector<bool> present;
  int w = 0, h = 0;
};

// The source rectangle read out first (so overlapping copies are safe) and
// converted between colour and monochrome as the two contexts need.
SourceImage readSource(DcState& src, DcState& dst, int sx, int sy, int w, int h) {
  SourceImage img;
  img.w = w;
  img.h = h;
  img.pixels.assign(static_cast<std::size_t>(w) * h, 0);
  img.present.assign(static_cast<std::size_t>(w) * h, false);
  const Surface& s = *src.surface;
  const bool srcMono = src.mono(), dstMono = dst.mono();
  const Pixel srcBk = pixelOf(src.a.bk);
  const Pixel dstText = pixelOf(dst.a.text), dstBk = pixelOf(dst.a.bk);
  for (int j = 0; j < h; ++j) {
    const int y = sy + j + src.origin.y;
    if (y < 0 || y >= s.height()) continue;
    for (int i = 0; i < w; ++i) {
      const int x = sx + i + src.origin.x;
      if (x < 0 || x >= s.width()) continue;
      Pixel p = s.row(y)[x];
      if (srcMono && !dstMono)
        p = p ? dstBk : dstText;
      else if (!srcMono && dstMono)
        p = p == srcBk ? 0xFFFFFF : 0;
      img.pixels[static_cast<std::size_t>(j) * w + i] = p;
      img.present[static_cast<std::size_t>(j) * w + i] = true;
    }
  }
  return img;
}

// Writes the destination rectangle; source(i, j, p) gives the source pixel
// for target offset (i, j) and returns false to leave the target alone.
template <class Source>
void transfer(DcState& dst, int x, int y, int w, int h, Rop3 rop, Source&& source) {
  Painter p(dst, Rop2::CopyPen);
  const bool usePattern = ropUsesPattern(rop);
  const BrushSource brush = brushSource(dst, dst.a.brush.object);
  const Rect bounds = p.logicalBounds().intersect({x, y, x + w, y + h});
  Surface& s = p.surface();
  const Point o = p.origin();
  for (int ly = bounds.top; ly < bounds.bottom; ++ly) {
    for (int lx = bounds.left; lx < bounds.right; ++lx) {
      if (!p.visibleLogical(lx, ly)) continue;
      Pixel src = 0;
      if (!source(lx - x, ly - y, src)) continue;
      Pixel pat = 0;
      // A hatch's gaps in transparent mode leave the target alone.
      if (usePattern && !brush.null && !brush.at(lx, ly, pat)) continue;
      Pixel& d = s.row(ly + o.y)[lx + o.x];
      const Pixel v = rop == rop3::SrcCopy ? src : applyRop3(rop, pat, src, d);
      d = p.mono() ? toMono(v) : v;
    }
  }
}

bool ropUsesDestination(Rop3 rop) { return (((rop >> 1) ^ rop) & 0x55) != 0; }

// An operation that reads neither the source nor the target, with a solid
// brush (or none) into a rectangular colour clip, writes one value: whole
// rows at once. False when the pixel-by-pixel transfer is needed.
bool fillRows(DcState& dst, int x, int y, int w, int h, Rop3 rop) {
  if (ropUsesSource(rop) || ropUsesDestination(rop)) return false;
  Painter p(dst, Rop2::CopyPen);
  if (!p.direct()) return false;
  Pixel pat = 0;
  if (ropUsesPattern(rop)) {
    const BrushSource brush = brushSource(dst, dst.a.brush.object);
    if (!brush.null && !brush.solid(pat)) return false;
  }
  const Pixel v = applyRop3(rop, pat, 0, 0);
  const Rect b = p.logicalBounds().intersect({x, y, x + w, y + h});
  Surface& s = p.surface();
  const Point o = p.origin();
  for (int ly = b.top; ly < b.bottom; ++ly) {
    Pixel* row = s.row(ly + o.y);
    std::fill(row + b.left + o.x, row + b.right + o.x, v);
  }
  return true;
}

// A plain copy between two colour surfaces into a rectangular clip: whole
// rows at once, the pixels outside the source left alone. False when the
// pixel-by-pixel transfer is needed (one surface, monochrome, clip regions).
bool copyRows(DcState& dst, DcState& src, int x, int y, int w, int h, int sx, int sy) {
  if (src.mono() || dst.mono()) return false;
  Painter p(dst, Rop2::CopyPen);
  if (!p.direct()) return false;
  const Rect b = p.logicalBounds().intersect({x, y, x + w, y + h});
  const Surface& s = *src.surface;
  Surface& t = p.surface();
  const Point o = p.origin();
  const int shift = sx - x + src.origin.x;
  const int left = std::max(b.left, -shift), right = std::min(b.right, s.width() - shift);
  if (left >= right) return true;
  // A copy within one surface (a picture shifted on the screen) takes its
  // rows in the order that reads each before it is overwritten, and each
  // row moves as one block.
  const bool fromLastRow = &s == &t && sy + src.origin.y < y + o.y;
  for (int i = 0; i < b.bottom - b.top; ++i) {
    const int ly = fromLastRow ? b.bottom - 1 - i : b.top + i;
    const int from = sy + (ly - y) + src.origin.y;
    if (from < 0 || from >= s.height()) continue;
    const Pixel* in = s.row(from) + left + shift;
    std::memmove(t.row(ly + o.y) + left + o.x, in,
                 static_cast<std::size_t>(right - left) * sizeof(Pixel));
  }
  return true;
}

void normalise(int& x, int& w) {
  if (w < 0) {
    x += w;
    w = -w;
  }
}

}  // namespace

bool bitBlt(Hdc dst, int x, int y, int w, int h, Hdc src, int sx, int sy, Rop3 rop) {
  auto d = findDc(dst);
  if (!d) return false;
  if (!ropUsesSource(rop)) return patBlt(dst, x, y, w, h, rop);
  auto s = findDc(src);
  if (!s || w < 0 || h < 0) return false;
  if (rop == rop3::SrcCopy && copyRows(*d, *s, x, y, w, h, sx, sy)) return true;
  const SourceImage img = readSource(*s, *d, sx, sy, w, h);
  transfer(*d, x, y, w, h, rop, [&](int i, int j, Pixel& out) {
    const std::size_t k = static_cast<std::size_t>(j) * w + i;
    if (!img.present[k]) return false;
    out = img.pixels[k];
    return true;
  });
  return true;
}

namespace {

// The source pixels of a block made one: AND of them keeps black lines on
// white, OR keeps white on black, halftone averages each channel; a block
// of one pixel is that pixel. Pixels outside the source leave the
// destination as it was when none of the block is inside.
bool combineBlock(const SourceImage& img, int x0, int x1, int y0, int y1, StretchMode mode,
                  Pixel& out) {
  bool any = false;
  Pixel andAll = 0xFFFFFFFFu, orAll = 0;
  std::uint64_t sum[3] = {0, 0, 0};
  std::uint64_t count = 0;
  for (int v = y0; v < y1; ++v)
    for (int u = x0; u < x1; ++u) {
      const std::size_t k = static_cast<std::size_t>(v) * img.w + u;
      if (!img.present[k]) continue;
      const Pixel p = img.pixels[k];
      any = true;
      andAll &= p;
      orAll |= p;
      sum[0] += p & 0xFF;
      sum[1] += (p >> 8) & 0xFF;
      sum[2] += (p >> 16) & 0xFF;
      ++count;
    }
  if (!any) return false;
  if (count == 1 || mode == StretchMode::ColourOnColour)
    out = orAll;
  else if (mode == StretchMode::BlackOnWhite)
    out = andAll;
  else if (mode == StretchMode::WhiteOnBlack)
    out = orAll;
  else {
    auto mean = [&](int c) { return static_cast<Pixel>((sum[c] + count / 2) / count); };
    out = (orAll & 0xFF000000u) | mean(0) | (mean(1) << 8) | (mean(2) << 16);
  }
  return true;
}

}  // namespace

bool stretchBlt(Hdc dst, int x, int y, int w, int h, Hdc src, int sx, int sy, int sw, int sh,
                Rop3 rop) {
  auto d = findDc(dst);
  if (!d) return false;
  const bool mirrorX = (w < 0) != (sw < 0), mirrorY = (h < 0) != (sh < 0);
  // A negative extent runs from x back to x + extent + 1.
  if (w < 0) x += 1;
  if (h < 0) y += 1;
  if (sw < 0) sx += 1;
  if (sh < 0) sy += 1;
  normalise(x, w);
  normalise(y, h);
  if (!ropUsesSource(rop)) return patBlt(dst, x, y, w, h, rop);
  normalise(sx, sw);
  normalise(sy, sh);
  auto s = findDc(src);
  if (!s || w == 0 || h == 0 || sw == 0 || sh == 0) return s != nullptr;
  const SourceImage img = readSource(*s, *d, sx, sy, sw, sh);
  // Destination pixel i of n covers source pixels [first, last) of sn;
  // when growing (or in colour-on-colour mode) only the one at its centre
  // is taken, when shrinking the stretch mode says how the ones it covers
  // are combined.
  const StretchMode mode = d->a.stretch;
  auto span = [mode](int i, int n, int sn, bool mirror) {
    int first, last;
    if (sn <= n || mode == StretchMode::ColourOnColour) {
      first = static_cast<int>((2LL * i + 1) * sn / (2LL * n));
      last = first + 1;
    } else {
      first = static_cast<int>(1LL * i * sn / n);
      last = std::max(first + 1, static_cast<int>(1LL * (i + 1) * sn / n));
    }
    return mirror ? std::pair{sn - last, sn - first} : std::pair{first, last};
  };
  transfer(*d, x, y, w, h, rop, [&](int i, int j, Pixel& out) {
    const auto [x0, x1] = span(i, w, sw, mirrorX);
    const auto [y0, y1] = span(j, h, sh, mirrorY);
    return combineBlock(img, x0, x1, y0, y1, mode, out);
  });
  return true;
}

bool patBlt(Hdc dst, int x, int y, int w, int h, Rop3 rop) {
  auto d = findDc(dst);
  if (!d) return false;
  normalise(x, w);
  normalise(y, h);
  if (fillRows(*d, x, y, w, h, rop)) return true;
  transfer(*d, x, y, w, h, rop, [](int, int, Pixel& out) {
    out = 0;
    return true;
  });
  return true;
}

}  // namespace pl

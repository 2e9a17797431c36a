#include "platform/gdi/blit.h"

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
    const SourceImage img = readSource(*s, *d, sx, sy, w, h);
    transfer(*d, x, y, w, h, rop, [&](int i, int j, Pixel& out) {
        const std::size_t k = static_cast<std::size_t>(j) * w + i;
        if (!img.present[k]) return false;
        out = img.pixels[k];
        return true;
    });
    return true;
}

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
    auto map = [](int i, int n, int sn, bool mirror) {
        const int k = static_cast<int>((2LL * i + 1) * sn / (2LL * n));
        return mirror ? sn - 1 - k : k;
    };
    transfer(*d, x, y, w, h, rop, [&](int i, int j, Pixel& out) {
        const std::size_t k =
            static_cast<std::size_t>(map(j, h, sh, mirrorY)) * sw + map(i, w, sw, mirrorX);
        if (!img.present[k]) return false;
        out = img.pixels[k];
        return true;
    });
    return true;
}

bool patBlt(Hdc dst, int x, int y, int w, int h, Rop3 rop) {
    auto d = findDc(dst);
    if (!d) return false;
    normalise(x, w);
    normalise(y, h);
    transfer(*d, x, y, w, h, rop, [](int, int, Pixel& out) {
        out = 0;
        return true;
    });
    return true;
}

}  // namespace pl

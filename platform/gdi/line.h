// Bresenham's line: every pixel from a to b except b itself. On the major
// axis step i the minor offset is floor((2 i m + n) / (2 n)), n and m being
// the major and minor distances: halves round towards the end point.
//
// A segment is clipped once, on both axes, to the steps whose pixels lie in
// a rectangle; the loops then run over those steps without testing pixels.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "platform/gdi/types.h"

namespace pl::raster {

// The steps [first, last) of a segment whose pixels lie inside a rectangle,
// and Bresenham's state at step first.
struct ClippedSegment {
  std::int64_t first = 0, last = 0;
  bool xMajor = true;
  int major = 0, minor = 0;  // the pixel of step first, by axis
  int majorStep = 1, minorStep = 1;
  std::int64_t error = 0;     // at or above 0: the minor axis moves after this step
  std::int64_t twoMajor = 0;  // 2 n, taken off the error when the minor axis moves
  std::int64_t twoMinor = 0;  // 2 m, added to the error at every step

  std::int64_t steps() const { return last - first; }
  int x() const { return xMajor ? major : minor; }
  int y() const { return xMajor ? minor : major; }
};

namespace line_detail {

// 128 bits: the clipping products of two 33-bit distances and a 33-bit
// coordinate difference do not fit 64. Segments and bounds within
// kNarrowLimit of the origin are clipped in 64 bits, which their products
// fit (below 2^62), without the slow 128-bit division.
using Wide = __int128;
inline constexpr std::int64_t kNarrowLimit = std::int64_t{1} << 29;

template <class W>
W ceilDiv(W a, W b) {  // b > 0
  return a >= 0 ? (a + b - 1) / b : -((-a) / b);
}

// Steps i in [0, n) whose major coordinate start + s * i lies in [lo, hi).
template <class W>
void majorRange(std::int64_t start, int s, std::int64_t n, std::int64_t lo, std::int64_t hi,
                W& first, W& last) {
  const std::int64_t a = s > 0 ? lo - start : start - hi + 1;
  const std::int64_t b = s > 0 ? hi - start : start - lo + 1;
  first = std::max<std::int64_t>(a, 0);
  last = std::min<std::int64_t>(b, n);
}

// Steps i whose minor coordinate start + s * k(i) lies in [lo, hi), k(i)
// being the minor offset of step i.
template <class W>
void minorRange(std::int64_t start, int s, std::int64_t n, std::int64_t m, std::int64_t lo,
                std::int64_t hi, W& first, W& last) {
  // The offsets k in [kLo, kHi) that land inside.
  const std::int64_t kLo = s > 0 ? lo - start : start - hi + 1;
  const std::int64_t kHi = s > 0 ? hi - start : start - lo + 1;
  if (m == 0) {  // k stays 0
    const bool inside = kLo <= 0 && 0 < kHi;
    first = 0;
    last = inside ? n : 0;
    return;
  }
  // k(i) >= K exactly when i >= ceil((2 n K - n) / (2 m)).
  auto firstReaching = [&](std::int64_t k) { return ceilDiv(W(2) * n * k - n, W(2) * m); };
  first = firstReaching(kLo);
  last = firstReaching(kHi);
}

inline bool narrow(std::int64_t v) { return v > -kNarrowLimit && v < kNarrowLimit; }

// The clipping of clipSegment in the integer type W.
template <class W>
bool clipIn(int x0, int y0, int x1, int y1, const Rect& bounds, ClippedSegment& out) {
  const std::int64_t dx = std::llabs(std::int64_t(x1) - x0), dy = std::llabs(std::int64_t(y1) - y0);
  const int sx = x0 < x1 ? 1 : -1, sy = y0 < y1 ? 1 : -1;
  const bool xMajor = dx >= dy;
  const std::int64_t n = xMajor ? dx : dy, m = xMajor ? dy : dx;
  if (n == 0 || bounds.empty()) return false;
  const int major0 = xMajor ? x0 : y0, minor0 = xMajor ? y0 : x0;
  const int smaj = xMajor ? sx : sy, smin = xMajor ? sy : sx;
  const int majLo = xMajor ? bounds.left : bounds.top,
            majHi = xMajor ? bounds.right : bounds.bottom;
  const int minLo = xMajor ? bounds.top : bounds.left,
            minHi = xMajor ? bounds.bottom : bounds.right;
  W a, b, c, d;
  majorRange(major0, smaj, n, majLo, majHi, a, b);
  minorRange(minor0, smin, n, m, minLo, minHi, c, d);
  const W first = std::max(a, c), last = std::min(b, d);
  if (first >= last) return false;
  const W k = (W(2) * first * m + n) / (W(2) * n);
  out.first = static_cast<std::int64_t>(first);
  out.last = static_cast<std::int64_t>(last);
  out.xMajor = xMajor;
  out.major = static_cast<int>(major0 + smaj * first);
  out.minor = static_cast<int>(minor0 + smin * k);
  out.majorStep = smaj;
  out.minorStep = smin;
  out.error = static_cast<std::int64_t>(W(2) * (first + 1) * m - n - W(2) * n * k);
  out.twoMajor = 2 * n;
  out.twoMinor = 2 * m;
  return true;
}

}  // namespace line_detail

// Clips the segment from (x0, y0) to (x1, y1), end point left out, to the
// pixels inside bounds; false when none is.
inline bool clipSegment(int x0, int y0, int x1, int y1, const Rect& bounds, ClippedSegment& out) {
  using line_detail::narrow;
  // Both ends inside: every step is, and nothing needs dividing.
  if (bounds.contains(x0, y0) && bounds.contains(x1, y1)) {
    const std::int64_t dx = std::llabs(std::int64_t(x1) - x0),
                       dy = std::llabs(std::int64_t(y1) - y0);
    out.xMajor = dx >= dy;
    const std::int64_t n = out.xMajor ? dx : dy, m = out.xMajor ? dy : dx;
    if (n == 0) return false;
    const int sx = x0 < x1 ? 1 : -1, sy = y0 < y1 ? 1 : -1;
    out.first = 0;
    out.last = n;
    out.major = out.xMajor ? x0 : y0;
    out.minor = out.xMajor ? y0 : x0;
    out.majorStep = out.xMajor ? sx : sy;
    out.minorStep = out.xMajor ? sy : sx;
    out.error = 2 * m - n;
    out.twoMajor = 2 * n;
    out.twoMinor = 2 * m;
    return true;
  }
  if (narrow(x0) && narrow(y0) && narrow(x1) && narrow(y1) && narrow(bounds.left) &&
      narrow(bounds.right) && narrow(bounds.top) && narrow(bounds.bottom))
    return line_detail::clipIn<std::int64_t>(x0, y0, x1, y1, bounds, out);
  return line_detail::clipIn<line_detail::Wide>(x0, y0, x1, y1, bounds, out);
}

// Calls plot(x, y, i) for the steps i whose pixels lie inside bounds.
template <class F>
void bresenham(int x0, int y0, int x1, int y1, const Rect& bounds, F&& plot) {
  ClippedSegment s;
  if (!clipSegment(x0, y0, x1, y1, bounds, s)) return;
  int major = s.major, minor = s.minor;
  std::int64_t error = s.error;
  for (std::int64_t i = s.first; i < s.last; ++i, major += s.majorStep) {
    if (s.xMajor)
      plot(major, minor, i);
    else
      plot(minor, major, i);
    if (error >= 0) {
      minor += s.minorStep;
      error -= s.twoMajor;
    }
    error += s.twoMinor;
  }
}

// Writes colour into every pixel of the segment inside bounds, straight into
// rows of stride pixels where pixel (x, y) is pixels[(y + dy) * stride + x +
// dx]: one pointer stepped along the major axis and, when the error term says
// so, the minor one. bounds must lie within the pixels.
template <class Pixel>
void fillSegment(int x0, int y0, int x1, int y1, const Rect& bounds, Pixel* pixels,
                 std::ptrdiff_t stride, int dx, int dy, Pixel colour) {
  ClippedSegment s;
  if (!clipSegment(x0, y0, x1, y1, bounds, s)) return;
  const std::ptrdiff_t xStep = s.xMajor ? s.majorStep : s.minorStep;
  const std::ptrdiff_t yStep = (s.xMajor ? s.minorStep : s.majorStep) * stride;
  const std::ptrdiff_t majorStep = s.xMajor ? xStep : yStep, minorStep = s.xMajor ? yStep : xStep;
  Pixel* p = pixels + static_cast<std::ptrdiff_t>(s.y() + dy) * stride + (s.x() + dx);
  std::int64_t error = s.error;
  const std::int64_t twoMajor = s.twoMajor, twoMinor = s.twoMinor;
  // The last pixel is written outside the loop so that the pointer never
  // steps beyond the final pixel.
  for (std::int64_t i = s.steps(); i > 1; --i) {
    *p = colour;
    p += majorStep;
    if (error >= 0) {
      p += minorStep;
      error -= twoMajor;
    }
    error += twoMinor;
  }
  *p = colour;
}

}  // namespace pl::raster

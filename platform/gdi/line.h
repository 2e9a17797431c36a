// Bresenham's line: every pixel from a to b except b itself. On the major
// axis step i the minor offset is floor((2 i m + n) / (2 n)), n and m being
// the major and minor distances: halves round towards the end point.
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstdlib>

#include "platform/gdi/types.h"

namespace pl::raster {

namespace line_detail {

// Steps i in [0, n) whose major coordinate start + s * i lies in [lo, hi).
inline void stepRange(std::int64_t start, int s, std::int64_t n, std::int64_t lo, std::int64_t hi,
                      std::int64_t& first, std::int64_t& last) {
  std::int64_t a, b;  // i range, inclusive a, exclusive b
  if (s > 0) {
    a = lo - start;
    b = hi - start;
  } else {
    a = start - hi + 1;
    b = start - lo + 1;
  }
  first = std::max<std::int64_t>(a, 0);
  last = std::min<std::int64_t>(b, n);
}

}  // namespace line_detail

// Calls plot(x, y, i) for the steps whose pixels can fall inside bounds
// (checked on the major axis only; the caller still clips each pixel).
template <class F>
void bresenham(int x0, int y0, int x1, int y1, const Rect& bounds, F&& plot) {
  const std::int64_t dx = std::llabs(std::int64_t(x1) - x0), dy = std::llabs(std::int64_t(y1) - y0);
  const int sx = x0 < x1 ? 1 : -1, sy = y0 < y1 ? 1 : -1;
  const bool xMajor = dx >= dy;
  const std::int64_t n = xMajor ? dx : dy, m = xMajor ? dy : dx;
  if (n == 0) return;
  std::int64_t first, last;
  if (xMajor)
    line_detail::stepRange(x0, sx, n, bounds.left, bounds.right, first, last);
  else
    line_detail::stepRange(y0, sy, n, bounds.top, bounds.bottom, first, last);
  if (first >= last) return;
  std::int64_t k = (2 * first * m + n) / (2 * n);
  std::int64_t d = 2 * (first + 1) * m - n - 2 * n * k;
  const int major0 = xMajor ? x0 : y0, minor0 = xMajor ? y0 : x0;
  const int smaj = xMajor ? sx : sy, smin = xMajor ? sy : sx;
  int major = static_cast<int>(major0 + smaj * first);
  int minor = static_cast<int>(minor0 + smin * k);
  for (std::int64_t i = first; i < last; ++i, major += smaj) {
    if (xMajor)
      plot(major, minor, i);
    else
      plot(minor, major, i);
    if (d >= 0) {
      minor += smin;
      d -= 2 * n;
    }
    d += 2 * m;
  }
}

}  // namespace pl::raster

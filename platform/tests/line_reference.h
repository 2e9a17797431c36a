// Bresenham's line from its definition, for comparing with the raster's
// loops: on major step i the minor offset is floor((2 i m + n) / (2 n)).
#pragma once

#include <climits>
#include <random>
#include <set>
#include <utility>
#include <vector>

#include "platform/gdi/types.h"

namespace pl::testing_support {

struct Segment {
  int x0, y0, x1, y1;
};

// The pixels of the line (end point left out) inside bounds, one per
// major-axis position of the bounds, in 128-bit arithmetic (any int ends).
inline std::set<std::pair<int, int>> referenceLineInside(int x0, int y0, int x1, int y1,
                                                         Rect bounds) {
  using Wide = __int128;
  std::set<std::pair<int, int>> s;
  const Wide dx = x1 > x0 ? Wide(x1) - x0 : Wide(x0) - x1;
  const Wide dy = y1 > y0 ? Wide(y1) - y0 : Wide(y0) - y1;
  const bool xMajor = dx >= dy;
  const Wide n = xMajor ? dx : dy, m = xMajor ? dy : dx;
  const int major0 = xMajor ? x0 : y0, minor0 = xMajor ? y0 : x0;
  const int smaj = (xMajor ? x1 > x0 : y1 > y0) ? 1 : -1;
  const int smin = (xMajor ? y1 >= y0 : x1 >= x0) ? 1 : -1;
  const int lo = xMajor ? bounds.left : bounds.top, hi = xMajor ? bounds.right : bounds.bottom;
  for (int major = lo; major < hi; ++major) {
    const Wide i = (Wide(major) - major0) * smaj;
    if (i < 0 || i >= n) continue;
    const Wide minor = minor0 + smin * ((2 * i * m + n) / (2 * n));
    const int x = xMajor ? major : static_cast<int>(minor);
    const int y = xMajor ? static_cast<int>(minor) : major;
    if (bounds.contains(x, y)) s.insert({x, y});
  }
  return s;
}

// Segments from everywhere around a w x h surface through it: across every
// edge and corner, along the edges, 400 at random from up to 1.5 sizes
// outside, and from the ends of the int range.
inline std::vector<Segment> segmentsAcrossTheEdges(int w, int h) {
  std::vector<Segment> v = {
      {-10, -10, w + 10, h + 10},
      {w + 10, -10, -10, h + 10},
      {-1, 0, w, 0},
      {w - 1, -5, w - 1, h + 5},
      {0, h - 1, w, h - 1},
      {-3, h / 2, w + 3, h / 2 + 1},
      {w / 2, -7, w / 2 + 1, h + 7},
      {w, h, 0, 0},
      {-1, -1, w, h},
      {-5, h + 2, w + 5, -2},
      {INT_MIN, INT_MIN, INT_MAX, INT_MAX},
      {INT_MAX, 3, INT_MIN, h - 10},
      {5, INT_MIN, w - 10, INT_MAX},
      {-2000000000, h / 2, 2000000000, h / 2 + 1},
      {INT_MIN, 0, w - 1, h - 1},
      {1000000000, -999999999, -7, h - 5},
  };
  std::mt19937 rng(2026);
  std::uniform_int_distribution<int> x(-3 * w / 2, 5 * w / 2), y(-3 * h / 2, 5 * h / 2);
  for (int i = 0; i < 400; ++i) v.push_back({x(rng), y(rng), x(rng), y(rng)});
  return v;
}

}  // namespace pl::testing_support

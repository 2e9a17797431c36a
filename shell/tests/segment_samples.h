#pragma once
// The pixels the echo tests look at along a segment of the screen.
#include <algorithm>
#include <cstdlib>
#include <vector>

namespace frametest {

struct Pixel_Point {
  int x = 0, y = 0;
};

// The points of a segment a little inside its ends, every fourth pixel or
// so, leaving out those on the row or column of the pointer, where the
// echo's crosshair runs.
inline std::vector<Pixel_Point> alongSegment(Pixel_Point a, Pixel_Point b, Pixel_Point pointer) {
  std::vector<Pixel_Point> points;
  const int steps = std::max(std::abs(b.x - a.x), std::abs(b.y - a.y)) / 4;
  for (int i = 2; i < steps - 1; ++i) {
    const Pixel_Point p{a.x + (b.x - a.x) * i / steps, a.y + (b.y - a.y) * i / steps};
    if (std::abs(p.x - pointer.x) > 2 && std::abs(p.y - pointer.y) > 2) points.push_back(p);
  }
  return points;
}

}  // namespace frametest

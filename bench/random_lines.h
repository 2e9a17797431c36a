// The random lines the line benchmarks draw: the same lines for each, so
// their times compare.
#pragma once

#include <random>
#include <vector>

namespace benchlines {

inline constexpr int width = 1920, height = 1080, lineCount = 200000;

struct Line {
  int x0, y0, x1, y1;
};

inline const std::vector<Line>& lines() {
  static const std::vector<Line> v = [] {
    std::mt19937 rng(12345);
    std::uniform_int_distribution<int> x(0, width - 1), y(0, height - 1);
    std::vector<Line> out;
    for (int i = 0; i < lineCount; ++i) out.push_back({x(rng), y(rng), x(rng), y(rng)});
    return out;
  }();
  return v;
}

}  // namespace benchlines

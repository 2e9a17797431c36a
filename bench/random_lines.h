// The random lines the line benchmarks draw: the same lines for each, so
// their times compare.
#pragma once

#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdlib>
#include <random>
#include <vector>

namespace benchlines {

inline constexpr int width = 1920, height = 1080, lineCount = 200000;

struct Line {
  int x0, y0, x1, y1;
};

// count random lines inside the width x height window, always the same.
inline std::vector<Line> randomLines(int count) {
  std::mt19937 rng(12345);
  std::uniform_int_distribution<int> x(0, width - 1), y(0, height - 1);
  std::vector<Line> out;
  out.reserve(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i) out.push_back({x(rng), y(rng), x(rng), y(rng)});
  return out;
}

inline const std::vector<Line>& lines() {
  static const std::vector<Line> v = randomLines(lineCount);
  return v;
}

// The plain reference: Bresenham's loop writing the lines' pixels (each end
// point left out) straight into a 32-bit pixel array of width x height.
inline void plainBresenham(std::vector<std::uint32_t>& pixels) {
  for (const Line& l : lines()) {
    const int dx = std::abs(l.x1 - l.x0), dy = std::abs(l.y1 - l.y0);
    const int sx = l.x0 < l.x1 ? 1 : -1, sy = l.y0 < l.y1 ? 1 : -1;
    int x = l.x0, y = l.y0;
    if (dx >= dy) {
      int d = 2 * dy - dx;
      for (int i = 0; i < dx; ++i, x += sx) {
        pixels[static_cast<std::size_t>(y) * width + x] = 0xFFFFFF;
        if (d >= 0) y += sy, d -= 2 * dx;
        d += 2 * dy;
      }
    } else {
      int d = 2 * dx - dy;
      for (int i = 0; i < dy; ++i, y += sy) {
        pixels[static_cast<std::size_t>(y) * width + x] = 0xFFFFFF;
        if (d >= 0) x += sx, d -= 2 * dy;
        d += 2 * dx;
      }
    }
  }
}

// The plain loop as a benchmark, registered by each line benchmark beside
// its own so that both run in one process.
inline void BM_PlainLoopSettingTheSamePixels(benchmark::State& state) {
  std::vector<std::uint32_t> pixels(static_cast<std::size_t>(width) * height);
  for (auto _ : state) {
    plainBresenham(pixels);
    benchmark::DoNotOptimize(pixels.data());
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * lineCount);
}

}  // namespace benchlines

// 200,000 random one-pixel lines into a 1920 x 1080 memory bitmap, beside a
// plain loop that sets the same pixels straight into an array.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <random>
#include <vector>

#include "platform/gdi/gdi.h"

#include "bench/random_lines.h"

namespace {

using namespace benchlines;

void BM_DrawLinesWithPen(benchmark::State& state) {
  const pl::Hdc dc = pl::createCompatibleDc(0);
  const pl::Hbitmap bitmap = pl::createBitmap(width, height, 32);
  pl::selectObject(dc, bitmap);
  const pl::Hpen pen = pl::createPen(pl::PenStyle::Solid, 1, pl::rgb(255, 255, 255));
  pl::selectObject(dc, pen);
  for (auto _ : state) {
    for (const Line& l : lines()) {
      pl::moveTo(dc, l.x0, l.y0);
      pl::lineTo(dc, l.x1, l.y1);
    }
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * lineCount);
  pl::deleteDc(dc);
  pl::deleteObject(bitmap);
  pl::deleteObject(pen);
}
BENCHMARK(BM_DrawLinesWithPen)->Unit(benchmark::kMillisecond);

void BM_PlainLoopSettingTheSamePixels(benchmark::State& state) {
  std::vector<std::uint32_t> pixels(static_cast<std::size_t>(width) * height);
  for (auto _ : state) {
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
    benchmark::DoNotOptimize(pixels.data());
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * lineCount);
}
BENCHMARK(BM_PlainLoopSettingTheSamePixels)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();

// 200,000 random lines through the display device's buffered primitives into
// an off-screen image of 1920 x 1080 (the backing store, viewport 10). The
// same lines (same seed) drawn straight with the drawing layer's pen are
// bench_platform_lines.
#include <benchmark/benchmark.h>

#include <random>
#include <vector>

#include "graphics/device_primitives.h"
#include "graphics/device_records.h"
#include "graphics/device_startup.h"
#include "graphics/viewports.h"

namespace {

constexpr int width = 1920, height = 1080, lineCount = 200000;

struct Line {
  int x0, y0, x1, y1;
};

const std::vector<Line>& lines() {
  static const std::vector<Line> v = [] {
    std::mt19937 rng(12345);
    std::uniform_int_distribution<int> x(0, width - 1), y(0, height - 1);
    std::vector<Line> out;
    for (int i = 0; i < lineCount; ++i) out.push_back({x(rng), y(rng), x(rng), y(rng)});
    return out;
  }();
  return v;
}

void startDevice() {
  yv::useMemoryDrawingWindow(width, height);
  yv::noteScreenSize(width, height);
  inityv(1);
  select_output_viewport(10);
}

// Each line a move and a draw: the buffer holds one segment at a time.
void BM_DeviceBufferedLines(benchmark::State& state) {
  startDevice();
  for (auto _ : state) {
    for (const Line& l : lines()) {
      move_dev(l.x0, l.y0);
      draw_dev(l.x1, l.y1);
    }
    flush_polyline();
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * lineCount);
  closeg();
}
BENCHMARK(BM_DeviceBufferedLines)->Unit(benchmark::kMillisecond);

// The same segments as one chain: moves land on the buffer's last point.
void BM_DeviceBufferedChain(benchmark::State& state) {
  startDevice();
  for (auto _ : state) {
    move_dev(lines()[0].x0, lines()[0].y0);
    for (const Line& l : lines()) draw_dev(l.x1, l.y1);
    flush_polyline();
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * lineCount);
  closeg();
}
BENCHMARK(BM_DeviceBufferedChain)->Unit(benchmark::kMillisecond);


}  // namespace

BENCHMARK_MAIN();

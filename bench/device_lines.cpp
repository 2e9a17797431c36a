// 200,000 random lines through the display device's buffered primitives into
// an off-screen image of 1920 x 1080 (the backing store, viewport 10). The
// same lines (same seed) drawn straight with the drawing layer's pen are
// bench_platform_lines; both run beside a plain loop setting the same pixels.
#include <benchmark/benchmark.h>

#include <random>
#include <vector>

#include "graphics/device_primitives.h"
#include "graphics/device_records.h"
#include "graphics/device_startup.h"
#include "graphics/viewports.h"

#include "bench/random_lines.h"

namespace {

using namespace benchlines;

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

// The reference in the same run.
BENCHMARK(BM_PlainLoopSettingTheSamePixels)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();

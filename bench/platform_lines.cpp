// 200,000 random one-pixel lines into a 1920 x 1080 memory bitmap, beside a
// plain loop that sets the same pixels straight into an array.
#include <benchmark/benchmark.h>

#include <vector>

#include "platform/gdi/gdi.h"

#include "bench/random_lines.h"
#include "bench/raster_bitmap.h"

namespace {

using namespace benchlines;

void BM_DrawLinesWithPen(benchmark::State& state) {
  const benchraster::Raster_Bitmap target(width, height);
  const pl::Hdc dc = target.dc;
  for (auto _ : state) {
    for (const Line& l : lines()) {
      pl::moveTo(dc, l.x0, l.y0);
      pl::lineTo(dc, l.x1, l.y1);
    }
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * lineCount);
}
BENCHMARK(BM_DrawLinesWithPen)->Unit(benchmark::kMillisecond);

// The reference in the same run.
BENCHMARK(BM_PlainLoopSettingTheSamePixels)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();

// 200,000 random one-pixel lines into a 1920 x 1080 memory bitmap, beside a
// plain loop that sets the same pixels straight into an array.
#include <benchmark/benchmark.h>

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

// The reference in the same run.
BENCHMARK(BM_PlainLoopSettingTheSamePixels)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();

// 200,000 random lines through the kernel's 3D draw onto a 1280 x 1024
// memory window, one pixel per world unit: in a dashed built-in type
// (DASH2_YV at line-type scale 10, a 60-pixel pattern) against the same lines
// drawn solid through the same path. The lines reach beyond the window, so
// both runs clip.
#include <benchmark/benchmark.h>

#include "graphics/device_primitives.h"
#include "graphics/device_startup.h"
#include "graphics/pen_state.h"
#include "graphics/styled_drawing.h"
#include "graphics/tests/kernel_view.h"

#include "bench/random_lines.h"

namespace {

using namespace benchlines;

constexpr int kWindowWidth = 1280, kWindowHeight = 1024;
constexpr int kDashType = 4;  // DASH2_YV, 6 units
constexpr double kScale = 10.0;

void startScene(int lineType) {
  yv::useMemoryDrawingWindow(kWindowWidth, kWindowHeight);
  yv::noteScreenSize(kWindowWidth, kWindowHeight);
  inityv(1);
  yv::test::useBuiltInLineTypes();
  yv::test::onePixelPerUnitView(kWindowWidth, kWindowHeight);
  yv::test::plainPenState();
  Pen_State.lineTypeScale = kScale;
  Pen_State.colourCode = lineType;
}

void drawLines(benchmark::State& state, int lineType) {
  startScene(lineType);
  for (auto _ : state) {
    for (const Line& l : lines()) {
      Move_To_3D(l.x0, l.y0, 0.0);
      Draw_To_3D(l.x1, l.y1, 0.0);
    }
    flush_polyline();
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * lineCount);
  closeg();
}

void BM_SolidLinesThroughDrawTo3D(benchmark::State& state) { drawLines(state, 0); }
BENCHMARK(BM_SolidLinesThroughDrawTo3D)->Unit(benchmark::kMillisecond);

void BM_DashedLinesThroughDrawTo3D(benchmark::State& state) { drawLines(state, kDashType); }
BENCHMARK(BM_DashedLinesThroughDrawTo3D)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();

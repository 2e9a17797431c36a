// 200,000 random lines through the kernel's 3D draw onto a 1280 x 1024
// memory window, one pixel per world unit: in a dashed built-in type
// (DASH2_YV at line-type scale 10, a 60-pixel pattern) against the same lines
// drawn solid through the same path. The lines reach beyond the window, so
// both runs clip. Then the same lines in a composite type of three parallel
// components, 4 units apart (solid components, and DASH2_YV components),
// against the same lines drawn three times solid (and three times dashed)
// in the same run: the cost of the composite's offsets and joins.
#include <benchmark/benchmark.h>

#include "graphics/device_primitives.h"
#include "graphics/device_startup.h"
#include "graphics/pen_state.h"
#include "graphics/styled_drawing.h"
#include "graphics/tests/kernel_view.h"
#include "graphics/tests/line_type_samples.h"

#include "bench/random_lines.h"

namespace {

using namespace benchlines;

constexpr int kWindowWidth = 1280, kWindowHeight = 1024;
constexpr int kDashType = 4;  // DASH2_YV, 6 units
constexpr double kScale = 10.0;
constexpr int kComponents = 3;
constexpr float kComponentOffsets[kComponents] = {4.0F, 0.0F, -4.0F};

// A user composite type whose three components are all of the given line
// type (0: solid); its number.
int addComposite(int componentType) {
  using namespace yv::line_type;
  Line_Type_Record r;
  r.setChars(kName, componentType == 0 ? "THREE_SOLID" : "THREE_DASHED", kNameChars);
  r.setWord(kComponentCount, kComponents);
  r.setReal8(kPatternLength, 6.0);
  for (int k = 1; k <= kComponents; ++k) {
    r.setComponent(k, componentType);
    r.setReal4(kComponentOffset + 4 * (k - 1), kComponentOffsets[k - 1]);
    r.setWord(kComponentPen + 4 * (k - 1), -1);
  }
  r.setWord(kCapPen, -1);
  r.setWord(kCapStyle, -1);
  r.setWord(kCompositeStyle, -1);
  r.setWord(kDefaultPen, -1);
  r.setWord(kDefaultStyle, -1);
  return yv::test::addType(r);
}

// The scene with the line type to draw in; the composites are added to
// the built-in types when asked for.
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

void drawAllLines() {
  for (const Line& l : lines()) {
    Move_To_3D(l.x0, l.y0, 0.0);
    Draw_To_3D(l.x1, l.y1, 0.0);
  }
  flush_polyline();
}

void drawLines(benchmark::State& state, int lineType) {
  startScene(lineType);
  for (auto _ : state) {
    drawAllLines();
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * lineCount);
  closeg();
}

void BM_SolidLinesThroughDrawTo3D(benchmark::State& state) { drawLines(state, 0); }
BENCHMARK(BM_SolidLinesThroughDrawTo3D)->Unit(benchmark::kMillisecond);

void BM_DashedLinesThroughDrawTo3D(benchmark::State& state) { drawLines(state, kDashType); }
BENCHMARK(BM_DashedLinesThroughDrawTo3D)->Unit(benchmark::kMillisecond);

// The lines three times over in one line type: what three separate lines
// in place of each composite cost.
void drawLinesThreeTimes(benchmark::State& state, int lineType) {
  startScene(lineType);
  for (auto _ : state) {
    for (int k = 0; k < kComponents; ++k) drawAllLines();
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * lineCount);
  closeg();
}

void drawComposite(benchmark::State& state, int componentType) {
  startScene(0);
  Pen_State.colourCode = addComposite(componentType);
  for (auto _ : state) {
    drawAllLines();
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * lineCount);
  closeg();
}

void BM_SolidLinesThreeTimes(benchmark::State& state) { drawLinesThreeTimes(state, 0); }
BENCHMARK(BM_SolidLinesThreeTimes)->Unit(benchmark::kMillisecond);

void BM_CompositeOfThreeSolidLines(benchmark::State& state) { drawComposite(state, 0); }
BENCHMARK(BM_CompositeOfThreeSolidLines)->Unit(benchmark::kMillisecond);

void BM_DashedLinesThreeTimes(benchmark::State& state) { drawLinesThreeTimes(state, kDashType); }
BENCHMARK(BM_DashedLinesThreeTimes)->Unit(benchmark::kMillisecond);

void BM_CompositeOfThreeDashedLines(benchmark::State& state) { drawComposite(state, kDashType); }
BENCHMARK(BM_CompositeOfThreeDashedLines)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();

// Pointing in a 1920 x 1080 drawing window: 10,000 distinct point markers
// with the duplicate list on and off (the list's test must not scan it for
// every marker), and the densest dot grid still drawn against a plain loop
// that sets the same pixels through the drawing layer.
#include <benchmark/benchmark.h>

#include "database/records.h"
#include "display/view_tables.h"
#include "graphics/device_internal.h"
#include "graphics/device_primitives.h"
#include "graphics/device_startup.h"
#include "graphics/grid_state.h"
#include "graphics/point_markers.h"
#include "graphics/view_window.h"
#include "graphics/viewports.h"
#include "graphics/world_coordinates.h"
#include "platform/gdi/draw.h"

namespace {

constexpr int kWidth = 1920, kHeight = 1080;
constexpr int kMarkers = 10000;
constexpr int kDensestStep = 10;  // pixels: a closer grid is not drawn

// The device on a memory window, one pixel per world unit.
void startDrawing() {
  yv::useMemoryDrawingWindow(kWidth, kHeight);
  yv::noteScreenSize(kWidth, kHeight);
  inityv(1);
  Drawing_Area_Geometry = {kWidth, kHeight, kWidth / 2, kHeight / 2, 1.0};
  Init_View_State();
  Viewport_Output_State = {1, 1, 0};
  View_Window_State = {};
  View_Window_State.deviceXMax = kWidth;
  View_Window_State.deviceYMax = kHeight;
  Compute_View_Window();
}

void markers(benchmark::State& state, int listCount) {
  startDrawing();
  for (auto _ : state) {
    Marker_List.count = listCount;
    for (int i = 0; i < kMarkers; ++i) Draw_Point_Marker(5 + i % 1900, 5 + (i / 1900) * 9, 2, 0);
    flush_polyline();
    benchmark::ClobberMemory();
  }
  Marker_List.count = yv::markers::kListOff;
  state.SetItemsProcessed(state.iterations() * kMarkers);
  closeg();
}
void BM_MarkersListOff(benchmark::State& state) { markers(state, yv::markers::kListOff); }
void BM_MarkersListOn(benchmark::State& state) { markers(state, 0); }
BENCHMARK(BM_MarkersListOff)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MarkersListOn)->Unit(benchmark::kMillisecond);

void BM_DensestDotGrid(benchmark::State& state) {
  startDrawing();
  Drawing_Counts.w[yv::counts::kGridWord] = 1 | (401 << 16);
  Set_Grid(kDensestStep, kDensestStep, 0, 0, 0, 0, 0.0, 1.0);
  Grid_State.mode = 1;
  for (auto _ : state) {
    Draw_Grid(0);
    benchmark::ClobberMemory();
  }
  closeg();
}
BENCHMARK(BM_DensestDotGrid)->Unit(benchmark::kMillisecond);

// The same lattice of pixels set one by one through the drawing layer.
void BM_PlainPixelLoop(benchmark::State& state) {
  startDrawing();
  const std::uint32_t dc = Device_State.windowDc;
  for (auto _ : state) {
    for (int x = kDensestStep; x < kWidth; x += kDensestStep)
      for (int y = kDensestStep; y < kHeight; y += kDensestStep)
        pl::setPixel(dc, x, kHeight - 1 - y, 0xFFFFFF);
    benchmark::ClobberMemory();
  }
  closeg();
}
BENCHMARK(BM_PlainPixelLoop)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();

// 200 instances of one held drawing of 5,000 lines (the first lines of
// random_lines.h) redrawn from its display list into the 1920 x 1080
// off-screen image of a memory drawing area, beside a plain loop drawing
// the same 1,000,000 lines, already in pixels, through the device's move
// and draw primitives in the same run. And the first draw: the 5,000 lines
// drawn through the drawing layer while their display list is recorded
// into a new held entry, 200 times.
#include <benchmark/benchmark.h>

#include <vector>

#include "database/held_drawings.h"
#include "display/display_state.h"
#include "graphics/device_primitives.h"
#include "graphics/model_drawing.h"
#include "graphics/world_coordinates.h"
#include "symbols/display_list_replay.h"
#include "symbols/held_drawing_table.h"

#include "bench/drawing_area.h"
#include "bench/random_lines.h"

namespace {

constexpr int kHeldLines = 5000, kInstances = 200;
constexpr const char* kKey = "BENCH.DTA|LINES";

void startDevice() {
  benchdrawing::startDrawingArea(benchlines::width, benchlines::height, 1.0);
  Release_Held_Drawing(0);
}

const std::vector<benchlines::Line>& heldLines() {
  static const std::vector<benchlines::Line> v(benchlines::lines().begin(),
                                               benchlines::lines().begin() + kHeldLines);
  return v;
}

void drawHeldLines() {
  for (const benchlines::Line& l : heldLines()) {
    Move_To_XYZ(l.x0, l.y0, 0.0);
    Draw_To(l.x1, l.y1, 0.0);
  }
}

// A new held entry whose display list records the lines while they are
// drawn; the instance then ends.
void recordHeldDrawing() {
  int index = 0;
  Find_Held_Drawing(kKey, index, 1);
  Display_State.recording = 1;
  drawHeldLines();
  Display_State.recording = 0;
  Store_Held_Drawing_Entry();
  Held_Drawing_Current.state = yv::held_state::kNone;
}

void replayHeldDrawing() {
  int index = 0;
  Find_Held_Drawing(kKey, index, 1);
  int single = 0, penLock = 0, thin = 0, colourLock = 0, own = 0, substitution = 0;
  double dash = 1.0;
  Replay_Display_List(single, penLock, thin, colourLock, own, substitution, dash);
  Held_Drawing_Current.state = yv::held_state::kNone;
}

void BM_ReplayHeldDrawing(benchmark::State& state) {
  startDevice();
  recordHeldDrawing();
  for (auto _ : state) {
    for (int i = 0; i < kInstances; ++i) replayHeldDrawing();
    flush_output();
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * kHeldLines * kInstances);
  Release_Held_Drawing(0);
  closeg();
}
BENCHMARK(BM_ReplayHeldDrawing)->Unit(benchmark::kMillisecond);

void BM_FirstDrawRecordingTheList(benchmark::State& state) {
  startDevice();
  for (auto _ : state) {
    for (int i = 0; i < kInstances; ++i) {
      Release_Held_Drawing(0);
      recordHeldDrawing();
    }
    flush_output();
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * kHeldLines * kInstances);
  Release_Held_Drawing(0);
  closeg();
}
BENCHMARK(BM_FirstDrawRecordingTheList)->Unit(benchmark::kMillisecond);

// The reference: the same lines, turned into device pixels beforehand, as
// device moves and draws.
void BM_PlainDeviceMovesAndDraws(benchmark::State& state) {
  startDevice();
  struct Pixels {
    int x0, y0, x1, y1;
  };
  std::vector<Pixels> pixels;
  for (const benchlines::Line& l : heldLines()) {
    Pixels p{};
    World_To_Device(l.x0, l.y0, p.x0, p.y0);
    World_To_Device(l.x1, l.y1, p.x1, p.y1);
    pixels.push_back(p);
  }
  for (auto _ : state) {
    for (int i = 0; i < kInstances; ++i) {
      for (const Pixels& p : pixels) {
        move_dev(p.x0, p.y0);
        draw_dev(p.x1, p.y1);
      }
      flush_polyline();
    }
    flush_output();
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * kHeldLines * kInstances);
  closeg();
}
BENCHMARK(BM_PlainDeviceMovesAndDraws)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();

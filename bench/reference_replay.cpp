// The regeneration of a drawing showing 200 reference symbols of one
// drawing of 5,000 lines (the first lines of random_lines.h, saved as a
// sub-drawing of a store in a temporary folder), each held with its display
// list, into the 1920 x 1080 off-screen image of a memory drawing area:
// timed through Redraw_Picture, beside a plain loop drawing the same
// 1,000,000 lines, already in pixels, through the device's move and draw
// primitives in the same run. And the first regeneration, which reads each
// instance's drawing from the store, keeps a copy of its records and
// records its display list; with the held memory it leaves. Each runs
// with the instances in 200 places (200 held entries, the case measured)
// and with all of them in one place (one entry that every instance
// replays), which shows what the held memory costs the replay.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "base/fixed_text.h"
#include "database/held_drawings.h"
#include "database/paged_store.h"
#include "database/store_chain.h"
#include "database/store_directory.h"
#include "database/store_file.h"
#include "database/store_open.h"
#include "database/text_ref.h"
#include "database/text_store.h"
#include "console/output_areas.h"
#include "display/entity_drawing.h"
#include "files/drawing_chain.h"
#include "files/drawing_entities.h"
#include "graphics/device_primitives.h"
#include "graphics/world_coordinates.h"
#include "symbols/symbol_record_store.h"

#include "bench/chain_of_lines.h"
#include "bench/drawing_area.h"
#include "bench/fresh_drawing.h"
#include "bench/random_lines.h"

namespace {

constexpr int kHeldLines = 5000, kColumns = 20, kRows = 10, kInstances = kColumns * kRows;
constexpr int kReferenceCode = 998;
// Each instance fills a cell of 96 x 108 pixels: the 1920 x 1080 field of
// the lines scaled by 1/20 across and 1/10 up; every other one is turned
// half round about the cell's far corner.
constexpr double kCellWidth = 96.0, kCellHeight = 108.0;
constexpr double kScaleX = kCellWidth / benchlines::width,
                 kScaleY = kCellHeight / benchlines::height;

struct Placement {
  double x, y, angle;
};

// With one place, every instance is the first: one held entry serves all.
Placement placementOf(int i, bool onePlace) {
  if (onePlace) i = 0;
  const double x = (i % kColumns) * kCellWidth, y = (i / kColumns) * kCellHeight;
  if (i % 2 == 0) return {x, y, 0.0};
  return {x + kCellWidth, y + kCellHeight, 180.0};
}

std::string storeBase() { return benchdrawing::runFolder() + "/REFS"; }

void freshTexts() {
  int status = 0;
  Text_Store.dirty = 0;
  Text_Store.bufferPage = Text_Store.fillPage = yv::text_ref::kFirstPage;
  Text_Store.fillOffset = 0;
  Recreate_Store(Text_Store.store, 1024, 4, status);
}

const std::vector<benchlines::Line>& heldLines() {
  static const std::vector<benchlines::Line> v(benchlines::lines().begin(),
                                               benchlines::lines().begin() + kHeldLines);
  return v;
}

// The lines as a full drawing, entry LINES of a new store.
void saveHeldDrawing() {
  benchdrawing::freshDrawing();
  freshTexts();
  int st = 0;
  for (const benchlines::Line& l : heldLines()) {
    const int a = yv::drawing::newPointRecord(l.x0, l.y0, 0, st);
    const int b = yv::drawing::newPointRecord(l.x1, l.y1, 0, st);
    yv::drawing::newLineRecord(a, b, 1, 1, st);
  }
  const std::string file = yv::fixedField(storeBase() + ".DTA", 256);
  Init_New_Store(0);
  Open_Store(file, 2, st);
  Close_Store(1);
  Store_File_State.writeIntent = 1;
  Open_Store(file, 1, st);
  int first = 0;
  std::string name = yv::fixedField("LINES", 32);
  Store_Directory(first, 1, name, 0);
  Set_Store_Word_Pos(0);
  int status = -1;
  Write_Drawing_U(status, 1);
  if (st != 0 || status != 0) {
    std::fprintf(stderr, "the drawing of the instances could not be saved\n");
    std::abort();
  }
}

// The drawing being regenerated: the 200 reference symbols alone.
void placeInstances(bool onePlace) {
  benchdrawing::freshDrawing();
  freshTexts();
  const std::string text = storeBase() + "|LINES";
  for (int i = 0; i < kInstances; ++i) {
    const Placement p = placementOf(i, onePlace);
    int n = 0;
    Store_Symbol_Record(n, text, p.x, p.y, 0, kScaleX, kScaleY, 1.0, p.angle, 0, 0, -1,
                        kReferenceCode, -1, 0);
  }
}

void startDrawing(bool onePlace) {
  benchdrawing::startDrawingArea(benchlines::width, benchlines::height, 1.0);
  Select_Output_Area(1);
  static const bool saved = (saveHeldDrawing(), true);
  (void)saved;
  placeInstances(onePlace);
  Release_Held_Drawing(0);
}

long storeBytes(Store_Handle s) {
  if (s == nullptr) return 0;
  return static_cast<long>(s->pageCount) * s->pageBytes +
         static_cast<long>(s->tableRoom) * static_cast<long>(sizeof(unsigned char*));
}

// The pages of every held entry's display list and record copy.
void countHeldMemory(benchmark::State& state) {
  long lists = 0, copies = 0, items = 0;
  for (int n = 1; n <= Held_Drawings.count; ++n) {
    Held_Drawing_Entry e{};
    Get_Store_Record(Held_Drawings.list, n, e.w);
    const Store_Handle list = Held_Entry_Store(e, yv::held::kDisplayListWord);
    lists += storeBytes(list);
    copies += storeBytes(Held_Entry_Store(e, yv::held::kRecordCopyWord));
    if (list != nullptr) items += static_cast<long>(list->pageCount) * yv::held::kListPerPage;
  }
  state.counters["held_entries"] = Held_Drawings.count;
  state.counters["list_kb"] = static_cast<double>(lists) / 1024.0;
  state.counters["copy_kb"] = static_cast<double>(copies) / 1024.0;
  state.counters["list_items_room"] = static_cast<double>(items);
}

// The plain loop's best time per run for each placing, measured first, for
// the ratio "times_plain" of the regenerations.
std::map<std::int64_t, double>& plainSeconds() {
  static std::map<std::int64_t, double> m;
  return m;
}

void giveRatio(benchmark::State& state, double seconds) {
  const double plain = plainSeconds()[state.range(0)];
  if (plain > 0)
    state.counters["times_plain"] = seconds / static_cast<double>(state.iterations()) / plain;
}

// The reference: the 1,000,000 lines as the instances place them, turned
// into device pixels beforehand, as device moves and draws, one polyline
// flush an instance and the image shown at the end.
// Times one regeneration per iteration (each first releasing the held
// drawings when asked, untimed), gives the ratio to the plain loop and ends
// the drawing.
void timeRedraws(benchmark::State& state, bool releaseFirst) {
  double seconds = 0;
  for (auto _ : state) {
    if (releaseFirst) {
      state.PauseTiming();
      Release_Held_Drawing(0);
      state.ResumeTiming();
    }
    const auto start = std::chrono::steady_clock::now();
    Redraw_Picture();
    benchmark::ClobberMemory();
    seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  }
  giveRatio(state, seconds);
  state.SetItemsProcessed(state.iterations() * kHeldLines * kInstances);
  Release_Held_Drawing(0);
  closeg();
}

void BM_PlainDeviceMovesAndDraws(benchmark::State& state) {
  const bool onePlace = state.range(0) != 0;
  benchdrawing::startDrawingArea(benchlines::width, benchlines::height, 1.0);
  struct Pixels {
    int x0, y0, x1, y1;
  };
  std::vector<Pixels> pixels;
  pixels.reserve(static_cast<std::size_t>(kHeldLines) * kInstances);
  for (int i = 0; i < kInstances; ++i) {
    const Placement p = placementOf(i, onePlace);
    const double turn = p.angle == 0.0 ? 1.0 : -1.0;
    auto place = [&](int x, int y, int& dx, int& dy) {
      World_To_Device(p.x + turn * kScaleX * x, p.y + turn * kScaleY * y, dx, dy);
    };
    for (const benchlines::Line& l : heldLines()) {
      Pixels q{};
      place(l.x0, l.y0, q.x0, q.y0);
      place(l.x1, l.y1, q.x1, q.y1);
      pixels.push_back(q);
    }
  }
  double seconds = 0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < kInstances; ++i) {
      const std::size_t from = static_cast<std::size_t>(i) * kHeldLines;
      for (std::size_t k = from; k < from + kHeldLines; ++k) {
        move_dev(pixels[k].x0, pixels[k].y0);
        draw_dev(pixels[k].x1, pixels[k].y1);
      }
      flush_polyline();
    }
    flush_output();
    benchmark::ClobberMemory();
    seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  }
  // Over repetitions the best run is kept: the ratio errs against the
  // regeneration rather than for it when the machine is busy.
  const double run = seconds / static_cast<double>(state.iterations());
  auto [kept, first] = plainSeconds().try_emplace(state.range(0), run);
  if (!first && run < kept->second) kept->second = run;
  state.SetItemsProcessed(state.iterations() * kHeldLines * kInstances);
  closeg();
}
// The reference first, so that the regenerations can give their ratio.
BENCHMARK(BM_PlainDeviceMovesAndDraws)
    ->ArgName("one_place")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond);

void BM_RegenerateReplayingHeldLists(benchmark::State& state) {
  startDrawing(state.range(0) != 0);
  const long before = yv::storeBytesInUse();
  Redraw_Picture();  // the first regeneration reads and records
  state.counters["store_growth_kb"] = static_cast<double>(yv::storeBytesInUse() - before) / 1024.0;
  countHeldMemory(state);
  timeRedraws(state, false);
}
BENCHMARK(BM_RegenerateReplayingHeldLists)
    ->ArgName("one_place")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond);

void BM_FirstRegenerationReadingAndRecording(benchmark::State& state) {
  startDrawing(state.range(0) != 0);
  timeRedraws(state, true);
}
BENCHMARK(BM_FirstRegenerationReadingAndRecording)
    ->ArgName("one_place")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();

// The regeneration of a drawing of 200,000 lines (those of random_lines.h)
// on a 1280 x 1024 drawing area whose view shows the whole drawing, timed
// through Redraw_Picture, beside a plain loop drawing the same lines, already
// in pixels, through the platform raster into a 1280 x 1024 bitmap. And a
// regeneration of 1,000,000 lines: the bytes allocated while it runs
// (counted by the global allocator) and the resident size before and after.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <new>
#include <random>
#include <vector>

#include "display/entity_drawing.h"
#include "files/drawing_entities.h"
#include "platform/gdi/gdi.h"

#include "bench/drawing_area.h"
#include "bench/fresh_drawing.h"
#include "bench/random_lines.h"
#include "bench/raster_bitmap.h"

namespace {

std::atomic<bool> g_counting{false};
std::atomic<long long> g_allocated{0};

}  // namespace

[[gnu::noinline]] void* operator new(std::size_t n) {
  if (g_counting.load(std::memory_order_relaxed)) g_allocated += static_cast<long long>(n);
  if (void* p = std::malloc(n != 0 ? n : 1)) return p;
  throw std::bad_alloc();
}
[[gnu::noinline]] void operator delete(void* p) noexcept { std::free(p); }
[[gnu::noinline]] void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace {

constexpr int kAreaWidth = 1280, kAreaHeight = 1024;
constexpr int kLargeDrawing = 1000000;
// The drawing's world units are the random lines' pixels; the view scales
// them so that the whole 1920 x 1080 field fits the drawing area.
constexpr double kScale = static_cast<double>(kAreaWidth) / benchlines::width;

void startDevice() { benchdrawing::startDrawingArea(kAreaWidth, kAreaHeight, kScale); }

void storeLines(const std::vector<benchlines::Line>& lines) {
  benchdrawing::freshDrawing();
  int st = 0;
  for (const benchlines::Line& l : lines) {
    const int a = yv::drawing::newPointRecord(l.x0, l.y0, 0, st);
    const int b = yv::drawing::newPointRecord(l.x1, l.y1, 0, st);
    yv::drawing::newLineRecord(a, b, 1, 1, st);
  }
}

void BM_RedrawPicture(benchmark::State& state) {
  startDevice();
  storeLines(benchlines::lines());
  for (auto _ : state) {
    Redraw_Picture();
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * benchlines::lineCount);
  closeg();
}
BENCHMARK(BM_RedrawPicture)->Unit(benchmark::kMillisecond);

// The same lines as the view shows them, in pixels of the drawing area.
const std::vector<benchlines::Line>& linesInPixels() {
  static const std::vector<benchlines::Line> v = [] {
    std::vector<benchlines::Line> out;
    auto px = [](int c) { return static_cast<int>(std::lround(c * kScale)); };
    for (const benchlines::Line& l : benchlines::lines())
      out.push_back({px(l.x0), kAreaHeight - 1 - px(l.y0), px(l.x1), kAreaHeight - 1 - px(l.y1)});
    return out;
  }();
  return v;
}

void BM_PlainRasterLoop(benchmark::State& state) {
  const benchraster::Raster_Bitmap target(kAreaWidth, kAreaHeight);
  const pl::Hdc dc = target.dc;
  for (auto _ : state) {
    for (const benchlines::Line& l : linesInPixels()) {
      pl::moveTo(dc, l.x0, l.y0);
      pl::lineTo(dc, l.x1, l.y1);
    }
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * benchlines::lineCount);
}
BENCHMARK(BM_PlainRasterLoop)->Unit(benchmark::kMillisecond);

long residentKilobytes() {
  long pages = 0, resident = 0;
  if (FILE* f = std::fopen("/proc/self/statm", "r")) {
    if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2) resident = 0;
    std::fclose(f);
  }
  return resident * 4;
}

void BM_RegenerateMillionLines(benchmark::State& state) {
  startDevice();
  std::mt19937 rng(54321);
  std::uniform_int_distribution<int> x(0, benchlines::width - 1), y(0, benchlines::height - 1);
  std::vector<benchlines::Line> lines;
  lines.reserve(kLargeDrawing);
  for (int i = 0; i < kLargeDrawing; ++i) lines.push_back({x(rng), y(rng), x(rng), y(rng)});
  storeLines(lines);
  lines = {};
  Redraw_Picture();  // the first redraw sets up what every later one reuses
  const long before = residentKilobytes();
  long long allocated = 0;
  for (auto _ : state) {
    g_allocated = 0;
    g_counting = true;
    Redraw_Picture();
    g_counting = false;
    allocated = g_allocated;
  }
  state.counters["bytes_allocated"] = static_cast<double>(allocated);
  state.counters["rss_before_kb"] = static_cast<double>(before);
  state.counters["rss_after_kb"] = static_cast<double>(residentKilobytes());
  closeg();
}
BENCHMARK(BM_RegenerateMillionLines)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

BENCHMARK_MAIN();

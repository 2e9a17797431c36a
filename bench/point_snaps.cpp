// Snaps of the point input in a drawing of 1,000,000 short random lines: the
// middle button's nearest point and the end-point snap at random positions
// next to line ends, against a plain loop over the point coordinates that
// finds the nearest point to the same positions. The snaps go through the
// drawing's point index, which the first search after a load builds: its
// cost is measured apart, and each snap benchmark builds it before timing.
#include <benchmark/benchmark.h>

#include <cmath>
#include <random>
#include <vector>

#include "bench/line_drawing.h"
#include "bench/random_lines.h"
#include "console/drawing_counts.h"
#include "console/locator_point.h"
#include "console/point_input.h"
#include "console/point_snaps.h"
#include "database/entities.h"
#include "database/point_operations.h"
#include "database/point_store.h"
#include "database/style_words.h"
#include "geometry/drawing_scale.h"
#include "graphics/pen_state.h"

namespace {

constexpr int kLines = 1000000;
constexpr int kPositions = 64;
// The lines spread over a drawing this many times larger than the window,
// so that a pick meets a handful of them rather than thousands.
constexpr double kSpread = 500.0;
constexpr double kLineLength = 40.0;

struct Xy {
  double x, y;
};

const std::vector<Xy>& endPoints() {
  static const std::vector<Xy> v = [] {
    // The random ends lie on whole pixels: a jitter of up to a fifth of the
    // spread keeps ends that share a pixel apart, as drawn ends are.
    std::mt19937 random(11);
    std::uniform_real_distribution<double> jitter(-0.2 * kSpread, 0.2 * kSpread);
    std::vector<Xy> out;
    // Short lines in random directions, as a detailed drawing has them: a
    // pick meets the one line there, not the long ones crossing the sheet.
    for (const benchlines::Line& l : benchlines::randomLines(kLines)) {
      const Xy a{l.x0 * kSpread + jitter(random), l.y0 * kSpread + jitter(random)};
      const double dx = l.x1 - l.x0, dy = l.y1 - l.y0, d = std::hypot(dx, dy);
      const double ux = d > 0.0 ? dx / d : 1.0, uy = d > 0.0 ? dy / d : 0.0;
      out.push_back(a);
      out.push_back({a.x + kLineLength * ux, a.y + kLineLength * uy});
    }
    return out;
  }();
  return v;
}

// Random positions a little off random line ends.
const std::vector<Xy>& positions() {
  static const std::vector<Xy> v = [] {
    std::mt19937 random(7);
    std::uniform_int_distribution<int> pick(0, 2 * kLines - 1);
    std::uniform_real_distribution<double> off(-0.3, 0.3);
    std::vector<Xy> out;
    for (int i = 0; i < kPositions; ++i) {
      const Xy p = endPoints()[static_cast<std::size_t>(pick(random))];
      out.push_back({p.x + off(random) * Drawing_Scale_Common.displaySize,
                     p.y + off(random) * Drawing_Scale_Common.displaySize});
    }
    return out;
  }();
  return v;
}

void fillDrawing() {
  const std::vector<Xy>& ends = endPoints();
  benchdrawing::fillLines(kLines, [&ends](int n) {
    const Xy a = ends[static_cast<std::size_t>(2 * n - 2)];
    const Xy b = ends[static_cast<std::size_t>(2 * n - 1)];
    return std::array<double, 4>{a.x, a.y, b.x, b.y};
  });
  Point_Switches.pointMerge = 1;
}

// The first search of a loaded drawing builds its point index.
void buildIndex() {
  double x = 0, y = 0, z = 0;
  benchmark::DoNotOptimize(yv::snap::pointNear(x, y, z));
}

// What the middle button does in the free mode: the nearest existing point
// (or meeting of two lines) within twice the pick size.
void BM_MiddleButtonSnap(benchmark::State& state) {
  fillDrawing();
  buildIndex();
  std::size_t i = 0;
  int found = 0, hits = 0;
  for (auto _ : state) {
    const Xy p = positions()[i++ % positions().size()];
    double x = p.x, y = p.y, z = 0.0;
    found = yv::snap::pointNear(x, y, z);
    hits += found > 0 ? 1 : 0;
    benchmark::DoNotOptimize(found);
  }
  state.counters["hit rate"] = static_cast<double>(hits) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_MiddleButtonSnap)->Unit(benchmark::kMillisecond);

// The end-point snap as the point input resolves a position it stands on:
// the line picked there, its nearer end, stored as a point.
void BM_EndPointSnap(benchmark::State& state) {
  fillDrawing();
  buildIndex();
  std::size_t i = 0;
  int hits = 0;
  for (auto _ : state) {
    const Xy p = positions()[i++ % positions().size()];
    yv::keepLastPoint(p.x, p.y, 0.0);
    Pen_State.snapMode = yv::snap::kLineEnd;
    int number = -999999, status = 0;
    double x = 0, y = 0, z = 0;
    Cursor_Point_Input(number, x, y, z, status, 0);
    hits += number > 0 ? 1 : 0;
    benchmark::DoNotOptimize(number);
  }
  state.counters["hit rate"] = static_cast<double>(hits) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_EndPointSnap)->Unit(benchmark::kMillisecond);

// The first snap after the drawing was loaded: the index is built.
void BM_FirstSnapBuildsTheIndex(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    fillDrawing();
    state.ResumeTiming();
    buildIndex();
  }
}
BENCHMARK(BM_FirstSnapBuildsTheIndex)->Unit(benchmark::kMillisecond)->Iterations(3);

// The plain loop: the nearest of all point coordinates to the position.
void BM_PlainNearestPointLoop(benchmark::State& state) {
  const std::vector<Xy>& ends = endPoints();
  std::size_t i = 0;
  int found = 0;
  for (auto _ : state) {
    const Xy p = positions()[i++ % positions().size()];
    double best = 1e300;
    found = 0;
    for (std::size_t n = 0; n < ends.size(); ++n) {
      const double dx = ends[n].x - p.x, dy = ends[n].y - p.y;
      const double d = dx * dx + dy * dy;
      if (d < best) best = d, found = static_cast<int>(n) + 1;
    }
    benchmark::DoNotOptimize(found);
  }
}
BENCHMARK(BM_PlainNearestPointLoop)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();

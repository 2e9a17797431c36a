// One pick of the nearest line in a drawing of 1,000,000 random lines
// against a plain loop computing the same point-to-segment distances from a
// flat array of the projected end points.
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "bench/line_drawing.h"
#include "bench/random_lines.h"
#include "console/drawing_counts.h"
#include "database/entities.h"
#include "database/entity_picking.h"
#include "database/nearest_entities.h"
#include "database/point_store.h"
#include "database/style_words.h"
#include "geometry/drawing_scale.h"

namespace {

constexpr int kLines = 1000000;
// The window's lines spread over a drawing this many times larger, so that
// a pick of size 1 meets a handful of lines rather than thousands.
constexpr double kSpread = 500.0;
constexpr double kPickX = 0.5 * benchlines::width * kSpread,
                 kPickY = 0.5 * benchlines::height * kSpread;

struct Segment {
  double x1, y1, x2, y2;
};

const std::vector<Segment>& segments() {
  static const std::vector<Segment> v = [] {
    std::vector<Segment> out;
    for (const benchlines::Line& l : benchlines::randomLines(kLines))
      out.push_back({l.x0 * kSpread, l.y0 * kSpread, l.x1 * kSpread, l.y1 * kSpread});
    return out;
  }();
  return v;
}

void fillDrawing() {
  benchdrawing::fillLines(kLines, [](int n) {
    const Segment& s = segments()[static_cast<std::size_t>(n - 1)];
    return std::array<double, 4>{s.x1, s.y1, s.x2, s.y2};
  });
}

void BM_NearestLinePick(benchmark::State& state) {
  fillDrawing();
  int found = 0;
  for (auto _ : state) {
    double x = kPickX, y = kPickY, z = 0.0;
    Find_Nearest_Line(x, y, z, found, yv::nearest_line::kNearestAtOnce);
    benchmark::DoNotOptimize(found);
  }
  state.counters["found"] = found;
  state.SetItemsProcessed(state.iterations() * kLines);
}
BENCHMARK(BM_NearestLinePick)->Unit(benchmark::kMillisecond);

// The same measure over the same segments, kept in one flat array.
void BM_PlainDistanceLoop(benchmark::State& state) {
  const std::vector<Segment>& v = segments();
  const double r = 2.0 * Drawing_Scale_Common.displaySize;
  int found = 0;
  for (auto _ : state) {
    double best = r;
    int n = 0;
    found = 0;
    for (const Segment& s : v) {
      ++n;
      const double d2 = yv::nearest::segmentDistance2(kPickX, kPickY, s.x1, s.y1, s.x2, s.y2, r);
      if (d2 < 0.0 || d2 >= r * r) continue;
      const double d = std::sqrt(d2);
      if (d <= best) best = d, found = n;
    }
    benchmark::DoNotOptimize(found);
  }
  state.counters["found"] = found;
  state.SetItemsProcessed(state.iterations() * kLines);
}
BENCHMARK(BM_PlainDistanceLoop)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();

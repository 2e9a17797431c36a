// Ordering the boundary loops of pattern hatches: 10,000 loops of 20 to 200
// straight edges each, stored in shuffled order with some edges turned,
// put into one closed loop by the chaining loop writer, beside a plain
// greedy ordering that starts at the first edge and always takes the free
// edge with the nearest end.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>
#include <vector>

#include "database/point_store.h"
#include "exchange/hatch_boundary.h"
#include "exchange/hatch_loops.h"
#include "files/drawing_entities.h"

#include "bench/fresh_drawing.h"

namespace {

constexpr int kLoops = 10000;
constexpr int kShapes = 181;  // one polygon of each size from 20 to 200 edges
constexpr int kFewestEdges = 20;

// The loops to order: polygons of every size, each loop a shuffle of one.
std::vector<Rdwg_Hatch_Row> g_rows;

void makeRows() {
  if (!g_rows.empty()) return;
  benchdrawing::freshDrawing();
  std::mt19937 rng(112);
  std::vector<std::vector<int>> shapes;
  for (int s = 0; s < kShapes; ++s) {
    const int n = kFewestEdges + s;
    std::vector<int> points;
    for (int k = 0; k < n; ++k) {
      const double a = 2 * std::numbers::pi * k / n;
      int status = 0;
      points.push_back(
          yv::drawing::newPointRecord(1000 * s + 100 * std::cos(a), 100 * std::sin(a), 0, status));
    }
    shapes.push_back(points);
  }
  std::bernoulli_distribution turn(0.5);
  for (int i = 0; i < kLoops; ++i) {
    const std::vector<int>& p = shapes[static_cast<std::size_t>(i % kShapes)];
    Rdwg_Hatch_Row row;
    const double x = 1000.0 * (i % kShapes);
    row.extents[0] = x - 100, row.extents[1] = -100, row.extents[2] = x + 100, row.extents[3] = 100;
    for (std::size_t k = 0; k < p.size(); ++k) {
      Rdwg_Hatch_Edge e;
      e.kind = yv::hatch_edge::kStraight;
      e.start = p[k];
      e.end = p[(k + 1) % p.size()];
      if (turn(rng)) std::swap(e.start, e.end);
      row.edges.push_back(e);
    }
    std::shuffle(row.edges.begin(), row.edges.end(), rng);
    g_rows.push_back(row);
  }
}

double distance(int p, int q) {
  double a[3], b[3];
  Get_Point_Xyz(p, a[0], a[1], a[2]);
  Get_Point_Xyz(q, b[0], b[1], b[2]);
  return std::hypot(a[0] - b[0], a[1] - b[1]);
}

// The plain reference: from the first edge on, the free edge whose nearer
// end is nearest to the loop's end goes next, turned when that is its end.
void greedyOrder(const Rdwg_Hatch_Row& row, std::vector<int>& words) {
  std::vector<char> used(row.edges.size(), 0);
  words.push_back(row.edges[0].start);
  int at = row.edges[0].end;
  words.push_back(at);
  used[0] = 1;
  for (std::size_t placed = 1; placed < row.edges.size(); ++placed) {
    std::size_t best = 0;
    double nearest = 1e300;
    bool bestTurned = false;
    for (std::size_t k = 0; k < row.edges.size(); ++k) {
      if (used[k] != 0) continue;
      const double ds = distance(at, row.edges[k].start), de = distance(at, row.edges[k].end);
      if (std::min(ds, de) < nearest) nearest = std::min(ds, de), best = k, bestTurned = de < ds;
    }
    used[best] = 1;
    at = bestTurned ? row.edges[best].start : row.edges[best].end;
    words.push_back(at);
  }
}

// Orders every stored loop afresh with order, as many times as the
// benchmark asks.
template <class Order>
void orderLoops(benchmark::State& state, Order order) {
  makeRows();
  std::vector<int> words;
  for (auto _ : state) {
    std::size_t total = 0;
    for (const Rdwg_Hatch_Row& stored : g_rows) {
      Rdwg_Hatch_Row row = stored;
      words.clear();
      order(row, words);
      total += words.size();
    }
    benchmark::DoNotOptimize(total);
  }
  state.SetItemsProcessed(state.iterations() * kLoops);
}

void BM_ChainedHatchLoops(benchmark::State& state) {
  orderLoops(state,
             [](Rdwg_Hatch_Row& row, std::vector<int>& words) { rdwg_loop_chained(row, words); });
}
BENCHMARK(BM_ChainedHatchLoops)->Unit(benchmark::kMillisecond);

void BM_PlainGreedyLoops(benchmark::State& state) { orderLoops(state, greedyOrder); }
BENCHMARK(BM_PlainGreedyLoops)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();

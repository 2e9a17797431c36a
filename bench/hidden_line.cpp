// Hidden-line removal of a terrain of triangular planes (hills on a square
// grid) in an isometric view on a 1280 x 1024 memory drawing area: the
// Draw > Hidden Line run (Hidden_Line_Removal, code 11, after
// Reset_3D_Facet_Cache) beside a plain z-buffer visibility pass written
// here: the same triangles projected, scanned into a 1280 x 1024 depth
// buffer, then every edge walked pixel by pixel, counting pixels that pass.
// Sizes 10,000, 100,000 and 1,000,000 triangles; time / (n log n) is
// reported so that the growth can be compared.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "database/chains.h"
#include "database/entities.h"
#include "database/numbering.h"
#include "database/plane_record.h"
#include "database/records.h"
#include "bench/triangle_terrain.h"
#include "display/tests/compound_scene.h"
#include "files/drawing_entities.h"
#include "geometry/view_projection.h"
#include "solids/facet_cache.h"
#include "solids/facet_stores.h"
#include "solids/hidden_line.h"
#include "solids/hidden_line_view.h"
#include "database/paged_store.h"

#include "bench/drawing_area.h"
#include "bench/fresh_drawing.h"

namespace {

// The drawing area, the stored terrain and the reference's depth buffer all take their size from
// these, so the reference can use projected x and y directly as pixel positions.
constexpr int kAreaWidth = 1280, kAreaHeight = 1024;

using benchterrain::Corner;
using benchterrain::storeTerrain;
using benchterrain::terrain;

// The plain reference: depth buffer of the projected triangles, then every
// edge walked pixel by pixel against it.
long zBufferVisibility(const std::vector<std::array<Corner, 3>>& t) {
  // A larger z is nearer the viewer, so the buffer starts far below any depth. A pixel no triangle
  // covers keeps -1e30 and lets every edge sample there pass.
  std::vector<float> depth(static_cast<std::size_t>(kAreaWidth) * kAreaHeight, -1e30f);
  std::vector<std::array<Corner, 3>> view(t.size());
  for (std::size_t k = 0; k < t.size(); ++k)
    for (int v = 0; v < 3; ++v) {
      double x = t[k][v][0], y = t[k][v][1], z = t[k][v][2];
      View_Transform_Point(x, y, z);
      view[k][v] = {x, y, z};
    }
  for (const auto& tri : view) {
    const double x0 = std::min({tri[0][0], tri[1][0], tri[2][0]}),
                 x1 = std::max({tri[0][0], tri[1][0], tri[2][0]});
    const double y0 = std::min({tri[0][1], tri[1][1], tri[2][1]}),
                 y1 = std::max({tri[0][1], tri[1][1], tri[2][1]});
    // Twice the signed area. The sign is kept because the weights below are divided by it, which
    // makes them positive inside for either winding. For (0,0), (4,0), (0,4) it is 16, and the
    // centre of pixel (1,1) gets w1 = (6.25 - 2.25) / 16 = 0.25 and w2 = w3 = 0.375, so it is
    // inside.
    const double area = (tri[1][0] - tri[0][0]) * (tri[2][1] - tri[0][1]) -
                        (tri[2][0] - tri[0][0]) * (tri[1][1] - tri[0][1]);
    // A triangle seen edge-on would divide by zero. It leaves no depth, but its edges are still
    // walked in the second pass.
    if (std::fabs(area) < 1e-12) continue;
    // The box is cut to the area, which also keeps the buffer index in range. A triangle wholly to
    // the right, say from x = 1300, gives an empty loop.
    for (int py = std::max(0, static_cast<int>(y0));
         py <= std::min(kAreaHeight - 1, static_cast<int>(y1)); ++py)
      for (int px = std::max(0, static_cast<int>(x0));
           px <= std::min(kAreaWidth - 1, static_cast<int>(x1)); ++px) {
        const double X = px + 0.5, Y = py + 0.5;
        const double w1 =
            ((tri[1][0] - X) * (tri[2][1] - Y) - (tri[2][0] - X) * (tri[1][1] - Y)) / area;
        const double w2 =
            ((tri[2][0] - X) * (tri[0][1] - Y) - (tri[0][0] - X) * (tri[2][1] - Y)) / area;
        const double w3 = 1 - w1 - w2;
        if (w1 < 0 || w2 < 0 || w3 < 0) continue;
        const float z = static_cast<float>(w1 * tri[0][2] + w2 * tri[1][2] + w3 * tri[2][2]);
        float& d = depth[static_cast<std::size_t>(py) * kAreaWidth + px];
        // Keeping the greatest z makes the result independent of the order of the triangles.
        d = std::max(d, z);
      }
  }
  long passed = 0;
  for (const auto& tri : view)
    for (int e = 0; e < 3; ++e) {
      const Corner &a = tri[e], &b = tri[(e + 1) % 3];
      // One step per pixel of the longer axis: an edge from (0,0) to (10,4) takes 10 steps and 11
      // samples, both ends included. The minimum of 1 keeps the division by steps valid for an
      // edge shorter than a pixel. An edge shared by two triangles is walked, and counted, once
      // for each.
      const int steps =
          std::max(1, static_cast<int>(std::max(std::fabs(b[0] - a[0]), std::fabs(b[1] - a[1]))));
      for (int s = 0; s <= steps; ++s) {
        const double f = static_cast<double>(s) / steps;
        const int px = static_cast<int>(a[0] + f * (b[0] - a[0])),
                  py = static_cast<int>(a[1] + f * (b[1] - a[1]));
        if (px < 0 || py < 0 || px >= kAreaWidth || py >= kAreaHeight) continue;
        const double z = a[2] + f * (b[2] - a[2]);
        // The buffer holds rounded floats while z here is a double, so the comparison allows a
        // small margin.
        if (z >= depth[static_cast<std::size_t>(py) * kAreaWidth + px] - 1e-3) ++passed;
      }
    }
  return passed;
}

void report(benchmark::State& state, int n) {
  // Nanoseconds per n log n: time / (n log n), compared across the sizes.
  const double nLogN = n * std::log(static_cast<double>(n));
  state.counters["triangles"] = n;
  // The rate divides by the time and the inversion turns that over, leaving time / (n log n) in
  // nanoseconds for one iteration. With n = 10,000 the product is about 92,103, so a pass of 0.1 s
  // reports about 1,086.
  state.counters["ns_per_nlogn"] = benchmark::Counter(
      nLogN * state.iterations() / 1e9, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_HiddenLineRemoval(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  benchdrawing::startDrawingArea(kAreaWidth, kAreaHeight, 1.0);
  const auto t = terrain(n);
  storeTerrain(t, kAreaWidth, kAreaHeight);
  for (auto _ : state) {
    // Inside the timed loop, so its cost counts and each iteration starts from the same reset.
    Reset_3D_Facet_Cache();
    int status = 0;
    Hidden_Line_Removal(11, 0, std::string(256, ' '), status);
    benchmark::DoNotOptimize(status);
  }
  // The counter holds the next free facet number and numbering starts at 1, hence the subtraction.
  state.counters["facets"] = Facet_Stores.facetCount - 1;
  // Reported against the triangles really made, not the size asked for.
  report(state, static_cast<int>(t.size()));
}

void BM_ZBufferReference(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  benchdrawing::startDrawingArea(kAreaWidth, kAreaHeight, 1.0);
  const auto t = terrain(n);
  // The same setup as the program's run, so both project through the same view; the pass itself
  // reads its triangles from t.
  storeTerrain(t, kAreaWidth, kAreaHeight);
  long passed = 0;
  for (auto _ : state) benchmark::DoNotOptimize(passed = zBufferVisibility(t));
  state.counters["edge_pixels_passed"] = static_cast<double>(passed);
  report(state, static_cast<int>(t.size()));
}

// The removal alone (steps 5 to 9) on facet stores filled here as the
// extraction fills them: the share of the run that is not extraction.
void fillStores(const std::vector<std::array<Corner, 3>>& t) {
  int status = 0;
  Create_Facet_Stores(status);
  Recreate_Store(Facet_Stores.extents, yv::kRec32Bytes, yv::kRec32PerPage, status);
  for (const auto& tri : t) {
    // Both counters are read before they advance: k is this facet's number and first the number of
    // its first point. Points are not shared, so each facet takes three consecutive records.
    const int k = Facet_Stores.facetCount, first = Facet_Stores.nextPoint;
    Facet_Extents e = Empty_Facet_Extents();
    Corner v[3];
    for (int i = 0; i < 3; ++i) {
      v[i] = tri[i];
      View_Transform_Point(v[i][0], v[i][1], v[i][2]);
      const double rec[4] = {v[i][0], v[i][1], v[i][2], 2.0};
      Put_Facet_Record(yv::facets::kPoints, Facet_Stores.nextPoint++, rec);
      Extend_Facet_Extents(e, v[i][0], v[i][1], v[i][2]);
    }
    const double ux = v[1][0] - v[0][0], uy = v[1][1] - v[0][1], uz = v[1][2] - v[0][2];
    const double wx = v[2][0] - v[0][0], wy = v[2][1] - v[0][1], wz = v[2][2] - v[0][2];
    // The cross product of two edges, taken after projection, so the normal is in view space.
    // Edges (4,0,0) and (0,4,0) give (0,0,16), stored as (0,0,1). The floor on the length leaves a
    // zero normal for a degenerate triangle instead of dividing by zero.
    double n[3] = {uy * wz - uz * wy, uz * wx - ux * wz, ux * wy - uy * wx};
    const double len = std::max(1e-30, std::hypot(n[0], n[1], n[2]));
    const double plane[4] = {n[0] / len, n[1] / len, n[2] / len, 0.0};
    Put_Facet_Record(yv::facets::kPlanes, k, plane);
    // A float holds whole numbers exactly up to 16,777,216, well above the largest size run here.
    e.facet = static_cast<float>(k);
    Put_Facet_Extents(k, e);
    Extend_Facet_Extents(Facet_Stores.overall, e);
    Put_Facet_Head(k, first, 1);
    ++Facet_Stores.facetCount;
  }
}

void BM_RemovalOnFilledStores(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  benchdrawing::startDrawingArea(kAreaWidth, kAreaHeight, 1.0);
  const auto t = terrain(n);
  storeTerrain(t, kAreaWidth, kAreaHeight);
  for (auto _ : state) {
    // Freeing and refilling stay outside the timing, and every pass starts from newly filled
    // stores.
    state.PauseTiming();
    Free_Hidden_Line_Blocks();
    fillStores(t);
    state.ResumeTiming();
    benchmark::DoNotOptimize(Remove_And_Draw_Facets(Facet_Stores.facetCount - 1, true));
  }
  state.counters["segments"] = Hidden_Line_Run.drawnSegments;
  state.counters["pair_tests"] = Hidden_Line_Run.pairTests;
  report(state, static_cast<int>(t.size()));
}

// A single iteration per size, so each figure is one measurement and not an average.
BENCHMARK(BM_RemovalOnFilledStores)
    ->Arg(10000)
    ->Arg(100000)
    ->Arg(1000000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
BENCHMARK(BM_HiddenLineRemoval)
    ->Arg(10000)
    ->Arg(100000)
    ->Arg(1000000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
BENCHMARK(BM_ZBufferReference)
    ->Arg(10000)
    ->Arg(100000)
    ->Arg(1000000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

}  // namespace

BENCHMARK_MAIN();

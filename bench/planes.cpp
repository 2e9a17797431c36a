// Planes on a 1280 x 1024 drawing area whose view shows the whole drawing:
// the regeneration (Redraw_Picture) of 10,000 hatched planes and of 10,000
// filled planes, each beside a plain loop that draws the same hatch
// segments, or fills the same polygons, already in pixels through the
// platform raster; and the point-in-polygon test over an outline of 40,000
// rows beside a plain crossing loop over the same rows.
#include <benchmark/benchmark.h>

#include <cmath>
#include <random>
#include <vector>

#include "bridge/bridge_hooks.h"
#include "commands/database_hooks.h"
#include "database/chains.h"
#include "database/entities.h"
#include "database/numbering.h"
#include "database/pens.h"
#include "database/plane_record.h"
#include "database/records.h"
#include "database/utilities.h"
#include "display/entity_drawing.h"
#include "display/plane_measurement.h"
#include "files/drawing_entities.h"
#include "graphics/device_startup.h"
#include "graphics/kernel_device.h"
#include "graphics/tests/kernel_view.h"
#include "platform/gdi/gdi.h"

#include "bench/drawing_area.h"
#include "bench/fresh_drawing.h"
#include "bench/raster_bitmap.h"

namespace {

constexpr int kAreaWidth = 1280, kAreaHeight = 1024;
constexpr int kPlanes = 10000;
constexpr int kOutlineRows = 40000;
constexpr int kQueries = 200;

void startDevice() { benchdrawing::startDrawingArea(kAreaWidth, kAreaHeight, 1.0); }

int codeOf(int fill, int hatch) {
  int word = 0;
  Join_Halves(word, fill, hatch);
  return word;
}

// Random quadrilaterals of 20 to 60 pixels over the area.
void storePlanes(int code) {
  benchdrawing::freshDrawing();
  std::mt19937 rng(4242);
  std::uniform_real_distribution<double> x(0, kAreaWidth - 70), y(0, kAreaHeight - 70),
      size(20, 60);
  int st = 0;
  for (int i = 0; i < kPlanes; ++i) {
    const double x0 = x(rng), y0 = y(rng), w = size(rng), h = size(rng);
    const double corners[4][2] = {
        {x0, y0}, {x0 + w, y0 + 0.2 * h}, {x0 + 0.8 * w, y0 + h}, {x0 + 0.1 * w, y0 + 0.7 * h}};
    int words[5];
    for (int k = 0; k < 4; ++k)
      words[k] = yv::drawing::newPointRecord(corners[k][0], corners[k][1], 0, st);
    words[4] = words[0];
    benchdrawing::storePlane(words, 5, code);
  }
}

// What one regeneration sends to the device: hatch segments and polygons.
struct Device_Output {
  std::vector<int> segments;  // x0, y0, x1, y1
  std::vector<std::vector<pl::Point>> polygons;
};
Device_Output g_output;
int g_penX = 0, g_penY = 0;

// One regeneration with the device calls taken down, in client pixels.
Device_Output capture() {
  g_output = {};
  yv::Kernel_Device_Calls& k = yv::kernelDevice();
  const yv::Kernel_Device_Calls kept = k;
  k.move = [](int x, int y) { g_penX = x, g_penY = y; };
  k.draw = [](int x, int y) {
    g_output.segments.insert(g_output.segments.end(),
                             {g_penX, kAreaHeight - 1 - g_penY, x, kAreaHeight - 1 - y});
    g_penX = x, g_penY = y;
  };
  k.line = [](int x1, int y1, int x2, int y2) {
    g_output.segments.insert(g_output.segments.end(),
                             {x1, kAreaHeight - 1 - y1, x2, kAreaHeight - 1 - y2});
  };
  k.fill = [](int n, const int* xs, const int* ys, int) {
    std::vector<pl::Point> p;
    for (int i = 0; i < n; ++i) p.push_back({xs[i], kAreaHeight - 1 - ys[i]});
    g_output.polygons.push_back(p);
  };
  Redraw_Picture();
  k = kept;
  return g_output;
}

// The first regeneration stores the planes' extents, which tell the later
// ones that each plane lies inside the view; one is made before the timed
// loop so that a single timed iteration (as callgrind counts it) is one of
// the regenerations the timing sees.
void BM_RegenerateHatchedPlanes(benchmark::State& state) {
  startDevice();
  storePlanes(codeOf(0, 8));
  Redraw_Picture();
  for (auto _ : state) {
    Redraw_Picture();
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * kPlanes);
  closeg();
}
BENCHMARK(BM_RegenerateHatchedPlanes)->Unit(benchmark::kMillisecond);

void BM_PlainHatchSegments(benchmark::State& state) {
  startDevice();
  storePlanes(codeOf(0, 8));
  const Device_Output out = capture();
  closeg();
  const benchraster::Raster_Bitmap target(kAreaWidth, kAreaHeight);
  for (auto _ : state) {
    for (std::size_t i = 0; i + 3 < out.segments.size(); i += 4) {
      pl::moveTo(target.dc, out.segments[i], out.segments[i + 1]);
      pl::lineTo(target.dc, out.segments[i + 2], out.segments[i + 3]);
    }
    benchmark::ClobberMemory();
  }
  state.counters["segments"] = static_cast<double>(out.segments.size() / 4);
  state.SetItemsProcessed(state.iterations() * kPlanes);
}
BENCHMARK(BM_PlainHatchSegments)->Unit(benchmark::kMillisecond);

void BM_RegenerateFilledPlanes(benchmark::State& state) {
  startDevice();
  storePlanes(codeOf(1, 0));
  Redraw_Picture();  // as for the hatched planes
  for (auto _ : state) {
    Redraw_Picture();
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * kPlanes);
  closeg();
}
BENCHMARK(BM_RegenerateFilledPlanes)->Unit(benchmark::kMillisecond);

void BM_PlainPolygonFills(benchmark::State& state) {
  startDevice();
  storePlanes(codeOf(1, 0));
  const Device_Output out = capture();
  closeg();
  const benchraster::Raster_Bitmap target(kAreaWidth, kAreaHeight);
  const pl::Hbrush brush = pl::createSolidBrush(pl::rgb(200, 80, 40));
  pl::selectObject(target.dc, brush);
  pl::selectObject(target.dc, pl::getStockObject(pl::StockObject::NullPen));
  for (auto _ : state) {
    for (const auto& p : out.polygons) pl::polygon(target.dc, p);
    benchmark::ClobberMemory();
  }
  pl::deleteObject(brush);
  state.counters["polygons"] = static_cast<double>(out.polygons.size());
  state.SetItemsProcessed(state.iterations() * kPlanes);
}
BENCHMARK(BM_PlainPolygonFills)->Unit(benchmark::kMillisecond);

// A star of 40,000 rows (closed) about the origin, and query points.
const std::vector<double>& outlineRows() {
  static const std::vector<double> rows = [] {
    std::vector<double> v;
    for (int i = 0; i < kOutlineRows - 1; ++i) {
      const double a = 2 * 3.141592653589793 * i / (kOutlineRows - 1);
      const double r = i % 2 == 0 ? 1000.0 : 700.0;
      v.insert(v.end(), {r * std::cos(a), r * std::sin(a), 0.0});
    }
    v.insert(v.end(), {v[0], v[1], 0.0});
    return v;
  }();
  return rows;
}

const std::vector<std::pair<double, double>>& queries() {
  static const std::vector<std::pair<double, double>> q = [] {
    std::mt19937 rng(99);
    std::uniform_real_distribution<double> c(-1100, 1100);
    std::vector<std::pair<double, double>> v;
    for (int i = 0; i < kQueries; ++i) v.push_back({c(rng), c(rng)});
    return v;
  }();
  return q;
}

void BM_PointInPolygon(benchmark::State& state) {
  const std::vector<double>& rows = outlineRows();
  int inside = 0;
  for (auto _ : state) {
    for (const auto& [x, y] : queries()) {
      int result = 0;
      Point_In_Polygon(rows.data(), kOutlineRows, x, y, result);
      inside += result == 1 ? 1 : 0;
    }
    benchmark::DoNotOptimize(inside);
  }
  state.SetItemsProcessed(state.iterations() * kQueries);
}
BENCHMARK(BM_PointInPolygon)->Unit(benchmark::kMicrosecond);

void BM_PlainCrossingLoop(benchmark::State& state) {
  const std::vector<double>& rows = outlineRows();
  int inside = 0;
  for (auto _ : state) {
    for (const auto& [x, y] : queries()) {
      bool in = false;
      for (int i = 0, j = kOutlineRows - 1; i < kOutlineRows; j = i++) {
        const double xi = rows[3 * i], yi = rows[3 * i + 1], xj = rows[3 * j], yj = rows[3 * j + 1];
        if ((yi > y) != (yj > y) && x < (xj - xi) * (y - yi) / (yj - yi) + xi) in = !in;
      }
      inside += in ? 1 : 0;
    }
    benchmark::DoNotOptimize(inside);
  }
  state.SetItemsProcessed(state.iterations() * kQueries);
}
BENCHMARK(BM_PlainCrossingLoop)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();

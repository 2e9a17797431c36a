// The zoom-all regeneration of 20,000 curves of mixed kinds (polylines,
// smooth curves, Bezier curves and B-splines, 20 points each) on a 1280 x
// 1024 drawing area, timed through Redraw_Picture, beside a plain loop that
// draws the same chord points, already in pixels, as polylines through the
// platform raster into a 1280 x 1024 bitmap.
#include <benchmark/benchmark.h>

#include <cmath>
#include <random>
#include <vector>

#include "database/curve_record.h"
#include "database/entities.h"
#include "database/layers.h"
#include "database/point_operations.h"
#include "database/records.h"
#include "database/tests/entity_makers.h"
#include "display/curve_output.h"
#include "display/entity_drawing.h"
#include "display/transform_stack.h"
#include "display/view_transforms.h"
#include "graphics/world_coordinates.h"
#include "platform/gdi/gdi.h"

#include "bench/drawing_area.h"
#include "bench/fresh_drawing.h"
#include "bench/raster_bitmap.h"

namespace {

constexpr int kAreaWidth = 1280, kAreaHeight = 1024;
constexpr int kCurves = 20000, kPointsEach = 20;
constexpr int kFieldWidth = 1920, kFieldHeight = 1080;
constexpr double kScale = static_cast<double>(kAreaWidth) / kFieldWidth;
// The kinds in turn: polyline, open smooth, with end directions, closed,
// Bezier, Bezier with handles, B-splines of order 3 and 4.
constexpr int kKinds[] = {6, -1, 0, 1, 2, 3, 21, 31};

void startDevice() { benchdrawing::startDrawingArea(kAreaWidth, kAreaHeight, kScale); }

// Random walks of 20 points, 30 world units a step, in the 1920 x 1080 field.
void storeCurves() {
  benchdrawing::freshDrawing();
  for (int& state : Layer_Table.state) state = 1;
  std::mt19937 rng(4141);
  std::uniform_real_distribution<double> x(100, kFieldWidth - 100), y(100, kFieldHeight - 100),
      turn(-1.2, 1.2);
  for (int c = 0; c < kCurves; ++c) {
    double px = x(rng), py = y(rng), heading = turn(rng) * 3;
    std::vector<int> words;
    for (int i = 0; i < kPointsEach; ++i) {
      int n = 0;
      Store_Point(px, py, 0.0, n, 0.0);
      words.push_back(n);
      heading += turn(rng);
      px += 30 * std::cos(heading);
      py += 30 * std::sin(heading);
    }
    const int n = yv::test::makeCurve(words, 1);
    Load_Curve(n);
    Current.curve.rec.w[yv::curve::kKind] = kKinds[c % 8];
    Current.curve.rec.w[yv::curve::kLayer] = 1;
    Current.curve.rec.resetExtents(yv::curve::kExtents);
    Put_Curve(n);
  }
}

// The chord points one regeneration draws, in pixels of the drawing area,
// a polyline per curve.
std::vector<std::vector<pl::Point>>& chordPolylines() {
  static std::vector<std::vector<pl::Point>> lines;
  return lines;
}

void recordChord(char what, double x, double y, double z) {
  if (yv::transformPairOn(yv::transform::kCurvePair) != 0) {
    z = 0.0;
    Apply_Transform_10(x, y, z);
  }
  int dx = 0, dy = 0;
  World_To_Device(x, y, dx, dy);
  if (what == 'm' || chordPolylines().empty()) chordPolylines().emplace_back();
  chordPolylines().back().push_back({dx, kAreaHeight - 1 - dy});
}

void BM_RegenerateCurves(benchmark::State& state) {
  startDevice();
  storeCurves();
  Redraw_Picture();  // the curves' extents are known from here on
  for (auto _ : state) {
    Redraw_Picture();
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * kCurves);
  // The chord points of one more regeneration, for the plain loop.
  chordPolylines().clear();
  yv::curveOutputObserver() = recordChord;
  Redraw_Picture();
  yv::curveOutputObserver() = nullptr;
  long points = 0;
  for (const auto& l : chordPolylines()) points += static_cast<long>(l.size());
  state.counters["chord_points"] = static_cast<double>(points);
  closeg();
}
BENCHMARK(BM_RegenerateCurves)->Unit(benchmark::kMillisecond);

void BM_PlainPolylineLoop(benchmark::State& state) {
  const benchraster::Raster_Bitmap target(kAreaWidth, kAreaHeight);
  const pl::Hdc dc = target.dc;
  for (auto _ : state) {
    for (const auto& l : chordPolylines()) pl::polyline(dc, l);
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * kCurves);
}
BENCHMARK(BM_PlainPolylineLoop)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();

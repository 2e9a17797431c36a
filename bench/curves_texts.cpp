// The zoom-all regeneration of 20,000 curves of mixed kinds (polylines,
// smooth curves, Bezier curves and B-splines, 20 points each) on a 1280 x
// 1024 drawing area, timed through Redraw_Picture after the zoom command has
// fitted the view to the drawing's extents (the fit of View > Zoom to Fit),
// so that every curve lies inside the window. Beside it a plain loop draws
// the chord points of that regeneration, already in pixels, as polylines
// through the platform raster into a 1280 x 1024 bitmap.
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
#include "display/menu_view_commands.h"
#include "display/transform_stack.h"
#include "display/view_transforms.h"
#include "geometry/drawing_scale.h"
#include "graphics/world_coordinates.h"
#include "platform/gdi/gdi.h"

#include "bench/drawing_area.h"
#include "bench/fresh_drawing.h"
#include "bench/raster_bitmap.h"

namespace {

constexpr int kAreaWidth = 1280, kAreaHeight = 1024;
constexpr int kCurves = 20000, kPointsEach = 20;
constexpr int kFieldWidth = 1920, kFieldHeight = 1080;
// The view before the fit: the field across the area.
constexpr double kScale = static_cast<double>(kAreaWidth) / kFieldWidth;
// The kinds in turn: polyline, open smooth, with end directions, closed,
// Bezier, Bezier with handles, B-splines of order 3 and 4.
constexpr int kKinds[] = {6, -1, 0, 1, 2, 3, 21, 31};
constexpr int kClosedKind = 1;
constexpr double kStep = 30.0, kPi = 3.141592653589793;

// The drawing scale of a new drawing, so that every start regenerates with
// the same chord tolerance (a fit leaves the scale of its view behind).
void startDevice() {
  yv::resetDrawingScale();
  benchdrawing::startDrawingArea(kAreaWidth, kAreaHeight, kScale);
}

// Random walks of 20 points, 30 world units a step, from a start in the
// 1920 x 1080 field. A closed curve goes once round a loop of about the
// same steps about its start instead: a walk closed by its long last chord
// turns sharply at both ends of that chord, and its smooth curve swings out
// by thousands of units there, so far that the fit of the whole drawing
// would shrink the rest to a speck.
void storeCurves() {
  benchdrawing::freshDrawing();
  for (int& state : Layer_Table.state) state = 1;
  std::mt19937 rng(4141);
  std::uniform_real_distribution<double> x(100, kFieldWidth - 100), y(100, kFieldHeight - 100),
      turn(-1.2, 1.2), radiusShare(0.85, 1.15), angleShift(-0.05, 0.05);
  const double loopRadius = kStep / (2 * std::sin(kPi / kPointsEach));
  for (int c = 0; c < kCurves; ++c) {
    const bool closed = kKinds[c % 8] == kClosedKind;
    double px = x(rng), py = y(rng), heading = turn(rng) * 3;
    const double cx = px, cy = py;
    std::vector<int> words;
    for (int i = 0; i < kPointsEach; ++i) {
      if (closed) {
        const double angle = heading + 2 * kPi * i / kPointsEach + angleShift(rng);
        const double r = loopRadius * radiusShare(rng);
        px = cx + r * std::cos(angle);
        py = cy + r * std::sin(angle);
      }
      int n = 0;
      Store_Point(px, py, 0.0, n, 0.0);
      words.push_back(n);
      if (closed) continue;
      heading += turn(rng);
      px += kStep * std::cos(heading);
      py += kStep * std::sin(heading);
    }
    const int n = yv::test::makeCurve(words, 1);
    Load_Curve(n);
    Current.curve.rec.w[yv::curve::kKind] = kKinds[c % 8];
    Current.curve.rec.w[yv::curve::kLayer] = 1;
    Current.curve.rec.resetExtents(yv::curve::kExtents);
    Put_Curve(n);
  }
}

// The curves stored, their extents known from a first regeneration, and the
// view fitted to the drawing's extents by the zoom command with code -1, the
// fit that View > Zoom to Fit and the wheel's fit run (it regenerates).
void startZoomedDrawing() {
  startDevice();
  storeCurves();
  Redraw_Picture();
  int code = -1, flag = 0;
  Zoom_Command(code, flag);
}

using Chord_Polylines = std::vector<std::vector<pl::Point>>;

// The chord points one regeneration of the zoomed drawing draws, in pixels
// of the drawing area: a polyline from every move on.
Chord_Polylines& recordedChords() {
  static Chord_Polylines lines;
  return lines;
}

void recordChord(char what, double x, double y, double z) {
  if (yv::transformPairOn(yv::transform::kCurvePair) != 0) {
    z = 0.0;
    Apply_Transform_10(x, y, z);
  }
  int dx = 0, dy = 0;
  World_To_Device(x, y, dx, dy);
  Chord_Polylines& lines = recordedChords();
  if (what == 'm' || lines.empty()) lines.emplace_back();
  lines.back().push_back({dx, kAreaHeight - 1 - dy});
}

// The chord points of one more regeneration of the zoomed drawing, through
// the output's observer; recorded once in the run.
void recordChords() {
  if (!recordedChords().empty()) return;
  yv::curveOutputObserver() = recordChord;
  Redraw_Picture();
  yv::curveOutputObserver() = nullptr;
}

// The recorded chord points: the plain loop run on its own or first sets up
// the zoomed drawing itself to record them.
const Chord_Polylines& chordPolylines() {
  if (recordedChords().empty()) {
    startZoomedDrawing();
    recordChords();
    closeg();
  }
  return recordedChords();
}

void BM_RegenerateCurves(benchmark::State& state) {
  startZoomedDrawing();
  for (auto _ : state) {
    Redraw_Picture();
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * kCurves);
  recordChords();
  long points = 0, outside = 0;
  for (const auto& l : recordedChords()) {
    points += static_cast<long>(l.size());
    for (const pl::Point& p : l)
      outside += p.x < 0 || p.x >= kAreaWidth || p.y < 0 || p.y >= kAreaHeight ? 1 : 0;
  }
  state.counters["chord_points"] = static_cast<double>(points);
  state.counters["outside_window"] = static_cast<double>(outside);
  closeg();
}
BENCHMARK(BM_RegenerateCurves)->Unit(benchmark::kMillisecond);

void BM_PlainPolylineLoop(benchmark::State& state) {
  const Chord_Polylines& lines = chordPolylines();
  const benchraster::Raster_Bitmap target(kAreaWidth, kAreaHeight);
  const pl::Hdc dc = target.dc;
  for (auto _ : state) {
    for (const auto& l : lines) pl::polyline(dc, l);
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * kCurves);
}
BENCHMARK(BM_PlainPolylineLoop)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();

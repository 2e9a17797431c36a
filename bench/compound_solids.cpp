// Compound solids on a 1280 x 1024 drawing area in an isometric 3D view that
// shows the whole drawing: the regeneration (Redraw_Picture) of 5,000
// compound entities of mixed kinds beside a plain loop that draws the same
// edges, already projected to pixels, through the platform raster; and the
// facet rate of the same drawing, every entity cut into faces that the
// facet extraction only collects.
#include <benchmark/benchmark.h>

#include <vector>

#include "bridge/bridge_hooks.h"
#include "commands/database_hooks.h"
#include "console/drawing_counts.h"
#include "database/entity_class.h"
#include "database/pens.h"
#include "display/compound_generators.h"
#include "display/entity_drawing.h"
#include "display/tests/compound_scene.h"
#include "display/view_transforms.h"
#include "graphics/device_startup.h"
#include "graphics/kernel_device.h"
#include "graphics/tests/kernel_view.h"
#include "platform/gdi/gdi.h"
#include "solids/facet_polygon.h"
#include "solids/facet_stores.h"
#include "solids/facet_switches.h"

#include "bench/drawing_area.h"
#include "bench/fresh_drawing.h"
#include "bench/raster_bitmap.h"

namespace {

constexpr int kAreaWidth = 1280, kAreaHeight = 1024;
constexpr int kEntities = 5000;
constexpr int kColumns = 100;
constexpr double kCell = 12.0;

void startDevice() { benchdrawing::startDrawingArea(kAreaWidth, kAreaHeight, 1.0); }

// Every generator's kinds in turn over a grid of cells, seen from the
// corner with the grid's middle at the middle of the area.
void storeSolids() {
  benchdrawing::freshDrawing();
  const int kinds[] = {71, 72, 41, 51, 43, 27, 11, 15, 21, 31, 81, 82, 84, 91};
  for (int i = 0; i < kEntities; ++i) {
    const double x = kCell * (i % kColumns), y = kCell * (i / kColumns);
    yv::test::addCompoundSolid(kinds[i % std::size(kinds)], {x, y, kCell});
  }
  const double at[3] = {kCell * kColumns / 2, kCell * (kEntities / kColumns) / 2, 0};
  yv::test::isometricView(at, kAreaWidth, kAreaHeight);
}

std::vector<int> g_segments;  // x0, y0, x1, y1 in client pixels
int g_penX = 0, g_penY = 0;

// One regeneration with the device's moves and draws taken down.
std::vector<int> capture() {
  g_segments.clear();
  yv::Kernel_Device_Calls& k = yv::kernelDevice();
  const yv::Kernel_Device_Calls kept = k;
  k.move = [](int x, int y) { g_penX = x, g_penY = y; };
  k.draw = [](int x, int y) {
    g_segments.insert(g_segments.end(), {g_penX, kAreaHeight - 1 - g_penY, x, kAreaHeight - 1 - y});
    g_penX = x, g_penY = y;
  };
  k.line = [](int x1, int y1, int x2, int y2) {
    g_segments.insert(g_segments.end(), {x1, kAreaHeight - 1 - y1, x2, kAreaHeight - 1 - y2});
  };
  Redraw_Picture();
  k = kept;
  return g_segments;
}

// The first regeneration stores the entities' extents, which the later ones
// cull by; it is made before the timed loop.
void BM_RegenerateCompoundSolids(benchmark::State& state) {
  startDevice();
  storeSolids();
  Redraw_Picture();
  for (auto _ : state) {
    Redraw_Picture();
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * kEntities);
  closeg();
}
BENCHMARK(BM_RegenerateCompoundSolids)->Unit(benchmark::kMillisecond);

void BM_PlainCompoundEdges(benchmark::State& state) {
  startDevice();
  storeSolids();
  Redraw_Picture();
  const std::vector<int> segments = capture();
  closeg();
  const benchraster::Raster_Bitmap target(kAreaWidth, kAreaHeight);
  for (auto _ : state) {
    for (std::size_t i = 0; i + 3 < segments.size(); i += 4) {
      pl::moveTo(target.dc, segments[i], segments[i + 1]);
      pl::lineTo(target.dc, segments[i + 2], segments[i + 3]);
    }
    benchmark::ClobberMemory();
  }
  state.counters["segments"] = static_cast<double>(segments.size() / 4);
  state.SetItemsProcessed(state.iterations() * kEntities);
}
BENCHMARK(BM_PlainCompoundEdges)->Unit(benchmark::kMillisecond);

// Faces per second: each entity through the table in facet mode, as the
// facet pass of the hidden-line and 3D output calls it.
void BM_CompoundFacets(benchmark::State& state) {
  startDevice();
  storeSolids();
  std::size_t faces = 0;
  Facet_Collection.mode = yv::facets::kCollectFacets;
  for (auto _ : state) {
    int status = 0;
    Create_Facet_Stores(status);
    Facet_Collection.depthFirstTime = 1;
    for (int n = 1; n <= Drawing_Counts.highest(yv::kPlaneClass); ++n) {
      int entity = n, mode = yv::compound::kFacetMode;
      Draw_Compound_Entity(entity, mode, Plane_Kind(n));
    }
    faces += static_cast<std::size_t>(Facet_Stores.facetCount - 1);
    benchmark::ClobberMemory();
  }
  Free_Facet_Stores();
  Facet_Collection.mode = yv::facets::kCollectNothing;
  state.counters["faces"] =
      benchmark::Counter(static_cast<double>(faces), benchmark::Counter::kIsRate);
  state.SetItemsProcessed(state.iterations() * kEntities);
  closeg();
}
BENCHMARK(BM_CompoundFacets)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();

// Z-buffer shading of 100,000 random triangles (sides up to 60 pixels) into a
// 1920 x 1080 picture (the same triangles as bench_zbuffer_osmesa), then the picture put out as a bitmap into the memory
// image of the drawing window. Reports triangles per second.
#include <benchmark/benchmark.h>

#include "geometry/zbuffer.h"
#include "graphics/zbuffer_device.h"

#include "bench/random_triangles.h"

namespace {

using namespace benchtriangles;

void BM_ZBufferShading(benchmark::State& state) {
  yv::resetDeviceImage(width, height);
  const double one = 1.0, dx = 0.3, dy = 0.3, dz = 0.9;
  const int sizes[1] = {3};
  for (auto _ : state) {
    int status = 0;
    Alloc_ZBuffer(0, 8, 0, 0, height, width - 1, 0.0, farDepth, 0.0, status, 0, 0);
    Set_Shading(0.2, 0.0, 0, 0, 0, 0, 0, 1, &one, &dx, &dy, &dz, 0, 0, 1.0);
    for (const Triangle& t : triangles()) {
      int drawn = 0;
      Render_Facet(1, sizes, t.image, t.image, t.normal, t.pen, 0, drawn, 0);
      benchmark::DoNotOptimize(drawn);
    }
    Show_ZBuffer_Image();
    Free_ZBuffer();
  }
  state.counters["triangles_per_second"] = benchmark::Counter(
      static_cast<double>(triangleCount) * state.iterations(), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_ZBufferShading)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();

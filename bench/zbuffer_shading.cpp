// Z-buffer shading of 100,000 random triangles (sides up to 60 pixels) into a
// 1920 x 1080 picture, then the picture put out as a bitmap into the memory
// image of the drawing window. Reports triangles per second.
#include <benchmark/benchmark.h>

#include <random>
#include <vector>

#include "geometry/zbuffer.h"
#include "graphics/zbuffer_device.h"

namespace {

constexpr int kWidth = 1920, kHeight = 1080, kTriangles = 100000;

struct Triangle {
  double image[9];
  double normal[3];
  int pen;
};

const std::vector<Triangle>& triangles() {
  static const std::vector<Triangle> all = [] {
    std::mt19937 rng(2026);
    std::uniform_real_distribution<double> x(0, kWidth), y(0, kHeight), d(-30, 30), z(0, 1000),
        n(-1, 1);
    std::uniform_int_distribution<int> pen(1, 16);
    std::vector<Triangle> out;
    out.reserve(kTriangles);
    for (int i = 0; i < kTriangles; ++i) {
      Triangle t;
      const double cx = x(rng), cy = y(rng);
      for (int k = 0; k < 3; ++k) {
        t.image[3 * k] = cx + d(rng);
        t.image[3 * k + 1] = cy + d(rng);
        t.image[3 * k + 2] = z(rng);
      }
      t.normal[0] = n(rng), t.normal[1] = n(rng), t.normal[2] = 1.0;
      t.pen = pen(rng);
      out.push_back(t);
    }
    return out;
  }();
  return all;
}

void BM_ZBufferShading(benchmark::State& state) {
  const auto& all = triangles();
  yv::resetDeviceImage(kWidth, kHeight);
  const double one = 1.0, dx = 0.3, dy = 0.3, dz = 0.9;
  const int sizes[1] = {3};
  for (auto _ : state) {
    int status = 0;
    Alloc_ZBuffer(0, 8, 0, 0, kHeight, kWidth - 1, 0.0, 2000.0, 0.0, status, 0, 0);
    Set_Shading(0.2, 0.0, 0, 0, 0, 0, 0, 1, &one, &dx, &dy, &dz, 0, 0, 1.0);
    for (const Triangle& t : all) {
      int drawn = 0;
      Render_Facet(1, sizes, t.image, t.image, t.normal, t.pen, 0, drawn, 0);
      benchmark::DoNotOptimize(drawn);
    }
    Show_ZBuffer_Image();
    Free_ZBuffer();
  }
  state.counters["triangles_per_second"] = benchmark::Counter(
      static_cast<double>(kTriangles) * state.iterations(), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_ZBufferShading)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();

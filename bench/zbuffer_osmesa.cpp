// The reference for bench_zbuffer_shading: the same 100,000 triangles (same
// seed, count and size) drawn by Mesa's off-screen renderer into a 1920 x 1080
// picture with a depth buffer, one directional light and flat shading.
// llvmpipe rasterises on the calling thread alone unless LP_NUM_THREADS says
// otherwise. Reports triangles per second.
#include <benchmark/benchmark.h>

#include <GL/gl.h>
#include <GL/osmesa.h>

#include <cstdio>
#include <cstdlib>
#include <vector>

#include "bench/random_triangles.h"

namespace {

using namespace benchtriangles;

// Interleaved per vertex: position (x, y, z in -1 .. 1), normal.
struct GlVertex {
  float position[3];
  float normal[3];
};

std::vector<GlVertex> glVertices() {
  std::vector<GlVertex> out;
  out.reserve(3 * triangles().size());
  for (const Triangle& t : triangles()) {
    for (int k = 0; k < 3; ++k) {
      GlVertex v;
      v.position[0] = static_cast<float>(2.0 * t.image[3 * k] / width - 1.0);
      v.position[1] = static_cast<float>(2.0 * t.image[3 * k + 1] / height - 1.0);
      v.position[2] = static_cast<float>(t.image[3 * k + 2] / (farDepth / 2) - 1.0);
      for (int c = 0; c < 3; ++c) v.normal[c] = static_cast<float>(t.normal[c]);
      out.push_back(v);
    }
  }
  return out;
}

void BM_OSMesaShading(benchmark::State& state) {
  const OSMesaContext context = OSMesaCreateContextExt(OSMESA_BGRA, 24, 0, 0, nullptr);
  std::vector<unsigned char> picture(static_cast<std::size_t>(width) * height * 4);
  if (!context || !OSMesaMakeCurrent(context, picture.data(), GL_UNSIGNED_BYTE, width, height)) {
    state.SkipWithError("no OSMesa context");
    if (context) OSMesaDestroyContext(context);
    return;
  }
  const std::vector<GlVertex> vertices = glVertices();
  glViewport(0, 0, width, height);
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  glShadeModel(GL_FLAT);
  glEnable(GL_LIGHTING);
  glEnable(GL_LIGHT0);
  const GLfloat direction[4] = {0.3f, 0.3f, 0.9f, 0.0f};
  const GLfloat ambient[4] = {0.2f, 0.2f, 0.2f, 1.0f};
  glLightfv(GL_LIGHT0, GL_POSITION, direction);
  glLightModelfv(GL_LIGHT_MODEL_AMBIENT, ambient);
  glEnableClientState(GL_VERTEX_ARRAY);
  glEnableClientState(GL_NORMAL_ARRAY);
  glVertexPointer(3, GL_FLOAT, sizeof(GlVertex), vertices[0].position);
  glNormalPointer(GL_FLOAT, sizeof(GlVertex), vertices[0].normal);
  for (auto _ : state) {
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices.size()));
    glFinish();
    benchmark::DoNotOptimize(picture.data());
  }
  state.counters["triangles_per_second"] = benchmark::Counter(
      static_cast<double>(triangleCount) * state.iterations(), benchmark::Counter::kIsRate);
  OSMesaDestroyContext(context);
}
BENCHMARK(BM_OSMesaShading)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  // One rasterising thread, the way the engine's z-buffer runs.
  setenv("LP_NUM_THREADS", "0", 0);
  std::printf("LP_NUM_THREADS=%s\n", std::getenv("LP_NUM_THREADS"));
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}

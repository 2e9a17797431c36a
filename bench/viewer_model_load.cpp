// loadModelFile of a y3b file of 1,000,000 triangle facets, beside reading the
// same bytes into memory in the same run.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>

#include "bench/y3b_file.h"
#include "viewer/model_loader.h"
#include "viewer/model_readers.h"

namespace {

constexpr int kFacets = 1000000;

using namespace benchy3b;

// The file, written once per run: 64 pen colours and 1,000,000 triangles.
const std::string& modelFile() {
  static const std::string path = [] {
    std::string bytes;
    colourTable(bytes, 128);
    for (int f = 0; f < kFacets; ++f) {
      const double x = f % 1000, y = f / 1000;
      ints(bytes, {1 + f % 64});
      ints(bytes, {f % 3 == 0 ? 50 : 0, f % 5});
      ints(bytes, {1, 3, 0, 0, 0, 0});
      reals(bytes, {0, 0, 1});
      reals(bytes, {x, y, 0});
      reals(bytes, {x + 1, y, 0});
      reals(bytes, {x, y + 1, 0});
    }
    return saveTemporary(bytes, "vuzo3d-bench");
  }();
  return path;
}

void BM_LoadModelFileY3b(benchmark::State& state) {
  const std::string& path = modelFile();
  for (auto _ : state) {
    auto model = std::make_unique<vz::ModelData>();
    const bool ok = vz::loadModelFile(*model, path);
    benchmark::DoNotOptimize(ok);
    if (!ok || model->objects[0].numFaces != kFacets) state.SkipWithError("load failed");
    state.PauseTiming();  // freeing the model is no part of loading it
    model.reset();
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations() * kFacets);
}
BENCHMARK(BM_LoadModelFileY3b)->Unit(benchmark::kMillisecond);

void BM_ReadTheSameBytes(benchmark::State& state) {
  const std::string& path = modelFile();
  for (auto _ : state) {
    std::string bytes;
    benchmark::DoNotOptimize(vz::readWholeFile(path, bytes));
    benchmark::DoNotOptimize(bytes.data());
  }
}
BENCHMARK(BM_ReadTheSameBytes)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  std::remove(modelFile().c_str());
  return 0;
}

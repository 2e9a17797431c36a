// Cleaning a drawing store of 120 sub-drawings holding 1,000,000 lines in
// all into a new store, against a plain copy of the same store file (read
// and written in 512-byte records, flushed to the disk like the cleaned
// store) in the same run. Goal: the cleaning takes at most twice the copy.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "base/fixed_text.h"
#include "database/store_chain.h"
#include "database/store_directory.h"
#include "database/store_file.h"
#include "database/store_maintenance.h"
#include "database/store_open.h"
#include "files/drawing_chain.h"

#include "bench/chain_of_lines.h"
#include "bench/fresh_drawing.h"

namespace {

constexpr int kEntries = 120, kLines = 1000000;

std::string folder() { return benchdrawing::runFolder(); }

// The store of the run, written once: entry k holds its share of the lines.
const std::string& usedStore() {
  static std::string file;
  if (!file.empty()) return file;
  file = folder() + "/USED.DTA";
  Init_New_Store(0);
  int st = 0;
  Open_Store(yv::fixedField(file, 256), 2, st);
  for (int k = 1; k <= kEntries; ++k) {
    benchdrawing::freshDrawing();
    benchdrawing::buildChainOfLines(kLines / kEntries + (k <= kLines % kEntries ? 1 : 0));
    int first = 0;
    std::string name = yv::fixedField("ENTRY" + std::to_string(k), 32);
    Store_Directory(first, 1, name, 0);
    Set_Store_Word_Pos(0);
    Write_Drawing_V(st, 21);
  }
  Close_Store(1);
  return file;
}

void BM_CleanStore(benchmark::State& state) {
  const std::string source = usedStore();
  const std::string target = folder() + "/CLEAN.DTA";
  int order[yv::store::kEntries + 1] = {};
  int count = 0;
  for (auto _ : state) {
    std::filesystem::remove(target);
    if (yv::store::cleanStoreInto(source, target, true, false, order, count) != 0)
      state.SkipWithError("the store was not cleaned");
  }
  state.counters["entries"] = count;
  state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(source));
}

void BM_PlainCopy(benchmark::State& state) {
  const std::string source = usedStore();
  const std::string copy = folder() + "/COPY.DTA";
  std::vector<char> block(512);
  for (auto _ : state) {
    std::FILE* in = std::fopen(source.c_str(), "rb");
    std::FILE* out = std::fopen(copy.c_str(), "wb");
    while (std::fread(block.data(), 1, block.size(), in) == block.size())
      std::fwrite(block.data(), 1, block.size(), out);
    std::fflush(out);
    ::fsync(fileno(out));
    std::fclose(out);
    std::fclose(in);
  }
  state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(copy));
}

BENCHMARK(BM_CleanStore)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlainCopy)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();

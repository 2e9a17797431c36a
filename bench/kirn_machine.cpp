// A KIRN program whose loop of integer adds, compares and jumps executes
// 10,000,000 opcodes (1,000,000 rounds of ten), against a plain C++ loop of
// the same arithmetic with the same overflow tests. The goal is a machine at
// most 20 times slower than the plain loop.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

#include "base/kirn_guards.h"
#include "kirn/cells.h"
#include "kirn/program_loader.h"
#include "tools/kirnasm/kirn_assembler.h"

namespace {

constexpr int kRounds = 1000000;
constexpr int kOpcodesPerRound = 10;

// i = 0; while (i < rounds) i = i + 1, as a compiler lays it out.
const char* const kListing =
    "reserve 2\n"
    "leag 0\npush 0\nsti\n"
    "loop: leag 0\nldg 0\npush 1\naddi\nsti\n"
    "ldg 0\npush 1000000\nlti\njumpf done\njump loop\n"
    "done: end\n";

// The program file in a folder of the run's own, removed at exit.
struct ProgramFolder {
  std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("kirn_bench_" + std::to_string(getpid()));
  ProgramFolder() {
    std::filesystem::create_directories(folder);
    const yv::kirnasm::Assembly a = yv::kirnasm::assemble(kListing);
    std::ofstream(folder / "LOOP.Y2X", std::ios::binary) << a.y2x;
  }
  ~ProgramFolder() { std::filesystem::remove_all(folder); }
};

std::string programPath() {
  static const ProgramFolder program;
  return (program.folder / "LOOP").string();
}

void BM_KirnMachineLoop(benchmark::State& state) {
  const std::string program = programPath();
  for (auto _ : state) {
    const int ran = Load_Run_Kirn(program);
    if (ran != 1 || yv::kirn::getInt(0) != kRounds) {
      state.SkipWithError("the program did not count to the end");
      break;
    }
  }
  state.SetItemsProcessed(state.iterations() * kRounds * kOpcodesPerRound);
}
BENCHMARK(BM_KirnMachineLoop)->Unit(benchmark::kMillisecond);

// The same rounds in C++: the counter a variable in memory as the program's
// is (read, added to with the overflow test, written, read and compared).
void BM_PlainLoopReference(benchmark::State& state) {
  for (auto _ : state) {
    volatile int i = 0;
    for (;;) {
      const int one = 1;
      if (Add_Overflows(i, one)) {
        state.SkipWithError("overflow");
        break;
      }
      i = i + one;
      if (!(i < kRounds)) break;
    }
    if (i != kRounds) state.SkipWithError("the loop did not count to the end");
  }
  state.SetItemsProcessed(state.iterations() * kRounds * kOpcodesPerRound);
}
BENCHMARK(BM_PlainLoopReference)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();

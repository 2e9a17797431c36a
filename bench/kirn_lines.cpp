// A KIRN program that makes 100,000 lines between new points (opcodes 100
// and 101 in a loop: two points stored and drawn, the line between them
// added and drawn), against a plain C++ loop calling the same engine
// routines (Store_Point, Current_Attribute_Word, Add_Line_Between_Points)
// with the same values. Both draw on a 1280 x 1024 memory drawing area and
// start from a fresh drawing. The goal is a program at most 3 times slower
// than the plain loop.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

#include "bench/drawing_area.h"
#include "bench/fresh_drawing.h"
#include "console/drawing_counts.h"
#include "database/entity_class.h"
#include "database/point_operations.h"
#include "graphics/attribute_words.h"
#include "kirn/cells.h"
#include "kirn/program_loader.h"
#include "tools/kirnasm/kirn_assembler.h"

namespace {

constexpr int kLines = 100000;
constexpr int kAreaWidth = 1280, kAreaHeight = 1024;

// i = 0; while (i < lines): a point at (i / 100, 10), one at (i / 100,
// 500), the line from the first to the second; i = i + 1.
const char* const kListing =
    "reserve 4\n"  // 0 i, 1 first point, 2 second point, 3 line
    "leag 0\npush 0\nsti\n"
    "loop: ldg 0\npush 100\ndivi\nitor\npushr 10.0\npushr 0.0\nleag 1\nop 100\n"
    "ldg 0\npush 100\ndivi\nitor\npushr 500.0\npushr 0.0\nleag 2\nop 100\n"
    "ldg 1\nldg 2\nleag 3\nop 101\n"
    "leag 0\nldg 0\npush 1\naddi\nsti\n"
    "ldg 0\npush 100000\nlti\njumpf done\njump loop\n"
    "done: end\n";

// The program file in a folder of the run's own, removed at exit.
struct ProgramFolder {
  std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("kirn_lines_bench_" + std::to_string(getpid()));
  ProgramFolder() {
    std::filesystem::create_directories(folder);
    const yv::kirnasm::Assembly a = yv::kirnasm::assemble(kListing);
    std::ofstream(folder / "LINES.Y2X", std::ios::binary) << a.y2x;
  }
  ~ProgramFolder() { std::filesystem::remove_all(folder); }
};

std::string programPath() {
  static const ProgramFolder program;
  return (program.folder / "LINES").string();
}

// A fresh drawing on the drawing area, outside the timing.
void freshArea(benchmark::State& state) {
  state.PauseTiming();
  static const bool started = [] {
    benchdrawing::startDrawingArea(kAreaWidth, kAreaHeight, 1.0);
    return true;
  }();
  (void)started;
  benchdrawing::freshDrawing();
  state.ResumeTiming();
}

bool allLinesMade() { return Drawing_Counts.inUse(yv::kLineClass) == kLines; }

void BM_KirnProgramLines(benchmark::State& state) {
  const std::string program = programPath();
  for (auto _ : state) {
    freshArea(state);
    const int ran = Load_Run_Kirn(program);
    if (ran != 1 || yv::kirn::getInt(0) != kLines || !allLinesMade()) {
      state.SkipWithError("the program did not make every line");
      break;
    }
  }
  state.SetItemsProcessed(state.iterations() * kLines);
}
BENCHMARK(BM_KirnProgramLines)->Unit(benchmark::kMillisecond);

// The same lines from C++: what opcodes 100 and 101 call, with the same
// tolerance (negative: the point is drawn) and the same attribute word.
void BM_PlainLinesReference(benchmark::State& state) {
  constexpr double kTolerance = -0.001;
  for (auto _ : state) {
    freshArea(state);
    for (int i = 0; i < kLines; ++i) {
      double x = i / 100, y1 = 10.0, x2 = x, y2 = 500.0;
      int points[2] = {0, 0};
      Store_Point(x, y1, 0.0, points[0], kTolerance);
      Store_Point(x2, y2, 0.0, points[1], kTolerance);
      int style = 0, layer = 0, line = 0, status = 0;
      Current_Attribute_Word(style, layer);
      Add_Line_Between_Points(points, style, 0, 0, 1, line, status);
    }
    if (!allLinesMade()) {
      state.SkipWithError("the loop did not make every line");
      break;
    }
  }
  state.SetItemsProcessed(state.iterations() * kLines);
}
BENCHMARK(BM_PlainLinesReference)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();

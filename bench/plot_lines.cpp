// 200,000 lines (those of random_lines.h) plotted into a plot file in
// HP-GL/2 through the plot primitives, as the redraw of a plot hands them
// over: the pen selected once, every segment given to Plot_Line_Nearest, the
// plot ended with Plot_End, which writes the end sequence and closes the
// file. Beside it, a plain loop writing the same segments, drawn from the
// same ends, as two-letter relative moves (";PU dx,dy;PD dx,dy") with stdio
// into a file; the plot's counter "times_plain" is its time over the plain
// loop's in the same run.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <span>
#include <string>
#include <utility>

#include "base/engine_reset.h"
#include "base/units.h"
#include "output/plot_command.h"
#include "output/plot_language.h"
#include "output/plotter.h"
#include "output/plotter_state.h"

#include "bench/fresh_drawing.h"
#include "bench/random_lines.h"

namespace {

namespace plot = yv::plot;

// Steps per drawing unit: one unit is one millimetre on the plotter.
constexpr double kStepsPerUnit = 40.0;
constexpr int kHpgl2 = 7;

std::map<std::int64_t, double>& plainSeconds() {
  static std::map<std::int64_t, double> m;
  return m;
}

std::span<const benchlines::Line> firstLines(std::int64_t count) {
  return std::span(benchlines::lines()).first(static_cast<std::size_t>(count));
}

std::string runPath(const char* name) {
  return (std::filesystem::temp_directory_path() / name).string();
}

// The plotter as the plot command leaves it ready for the redraw: HP-GL/2
// into the plot file alone, separators squeezed, an absolute position
// wanted first, pen 1 with the plain line code.
void readyPlotter(const std::string& path) {
  Plotter_State = Plotter_State_Record{};
  Plotter_State_Record& p = Plotter_State;
  p.dialect = kHpgl2;
  p.syntax = 1;
  p.destination = plot::kDestFile;
  p.steps_per_unit = kStepsPerUnit;
  p.pen_width[0] = 0.25;
  p.running = 1;
  Close_Unit(plot::kPlotUnit);
  int error = 0;
  Open_Unit(plot::kPlotUnit, path, error);
  if (error != 0) std::abort();
  p.file_open = 1;
  p.squeeze = 1;
  p.abs_next = 1;
  int pen = 1;
  Plot_Select_Pen(pen, 1);
}

void BM_PlotLinesHpgl2(benchmark::State& state) {
  yv::resetEngineState();
  benchdrawing::freshDrawing();
  const std::string path = runPath("plot_lines.plt");
  double seconds = 0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    readyPlotter(path);
    for (const benchlines::Line& l : firstLines(state.range(0)))
      Plot_Line_Nearest(l.x0, l.y0, l.x1, l.y1);
    Plot_End();
    seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  }
  state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(path));
  const double plain = plainSeconds()[state.range(0)];
  if (plain > 0)
    state.counters["times_plain"] = seconds / static_cast<double>(state.iterations()) / plain;
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

// The same segments, each drawn from the end nearer the pen, as relative
// moves in steps: a move to its start, a draw to its end.
void writePlainPlot(const std::string& path, std::int64_t count) {
  std::FILE* out = std::fopen(path.c_str(), "w");
  if (out == nullptr) std::abort();
  std::fputs("IN;SP1;PA0,0;PR", out);
  long px = 0, py = 0;
  bool first = true;  // the first segment is drawn as it is given
  for (const benchlines::Line& l : firstLines(count)) {
    long ax = std::lround(l.x0 * kStepsPerUnit), ay = std::lround(l.y0 * kStepsPerUnit);
    long bx = std::lround(l.x1 * kStepsPerUnit), by = std::lround(l.y1 * kStepsPerUnit);
    const long da = (ax - px) * (ax - px) + (ay - py) * (ay - py);
    const long db = (bx - px) * (bx - px) + (by - py) * (by - py);
    if (!first && da > db) {
      std::swap(ax, bx);
      std::swap(ay, by);
    }
    std::fprintf(out, ";PU%ld,%ld;PD%ld,%ld\n", ax - px, ay - py, bx - ax, by - ay);
    px = bx;
    py = by;
    first = false;
  }
  std::fputs(";PU;SP0;PG;\n", out);
  std::fclose(out);
}

void BM_PlainRelativeMoves(benchmark::State& state) {
  const std::string path = runPath("plot_lines_plain.plt");
  double seconds = 0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    writePlainPlot(path, state.range(0));
    seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  }
  plainSeconds()[state.range(0)] = seconds / static_cast<double>(state.iterations());
  state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(path));
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

// The reference first, so that the plot can give its ratio; the drawing of
// 200,000 lines, and one of 20,000 to profile (--benchmark_filter=/20000).
BENCHMARK(BM_PlainRelativeMoves)
    ->Arg(benchlines::lineCount)
    ->Arg(20000)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlotLinesHpgl2)->Arg(benchlines::lineCount)->Arg(20000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();

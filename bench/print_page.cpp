// A drawing of 200,000 lines (those of random_lines.h) printed on an A3 page
// of the "PostScript file" printer through the print command as Print (Same
// Setup) runs it: the printer, its paper and the options kept from an
// earlier print, so no dialog comes up; the job is begun, the page drawn by
// the redraw with its output on the printer, and the job ended, which writes
// the PostScript file. Beside it, a plain loop writing the same lines as
// PostScript moveto/lineto/stroke text into a file; the print's counter
// "times_plain" is its time over the plain loop's in the same run.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <span>
#include <string>

#include "base/directories.h"
#include "files/drawing_entities.h"
#include "files/print_command.h"
#include "output/print_job_state.h"
#include "output/printer_settings.h"

#include "bench/chain_of_lines.h"
#include "bench/drawing_area.h"
#include "bench/fresh_drawing.h"
#include "bench/prompt_dialogs.h"
#include "bench/random_lines.h"

namespace {

constexpr int kAreaWidth = 1280, kAreaHeight = 1024;
constexpr double kScale = static_cast<double>(kAreaWidth) / benchlines::width;
// An A3 sheet in points, as the file printer describes it.
constexpr double kSheetWidth = 842, kSheetHeight = 1191;

// The plain loop's time per run for each count of lines, measured first,
// for the ratio.
std::map<std::int64_t, double>& plainSeconds() {
  static std::map<std::int64_t, double> m;
  return m;
}

// The first count of the benchmark lines.
std::span<const benchlines::Line> firstLines(std::int64_t count) {
  return std::span(benchlines::lines()).first(static_cast<std::size_t>(count));
}

std::string pagePath(const char* name) { return benchdrawing::runFolder() + "/" + name; }

// The print words an earlier File > Print left: the file printer chosen in
// the print dialog with A3 paper, and the [Printer] settings its options
// read (Fit to Page, the default), from a main INI file of the run's own
// that the end of the job writes back.
void rememberPrinter() {
  static const std::string ini = pagePath("YORVANE.INI");
  std::ofstream(ini) << "[Printer]\nFitToPage=1\n";
  setMainIniFile(ini.c_str());
  read_prn_defaults();
  Print_Job_State_Record& s = Print_Job_State;
  s.printerName = s.printerPort = "PostScript file";
  s.paper = "A3";
  s.orientation = 1;
  s.printerOpen = 1;
  s.setupOk = 1;
  s.outputFile = pagePath("page.ps");
  Print_Session.printerChosen = 1;
}

void storeLines(std::int64_t count) {
  benchdrawing::freshDrawing();
  int st = 0;
  for (const benchlines::Line& l : firstLines(count)) {
    const int a = yv::drawing::newPointRecord(l.x0, l.y0, 0, st);
    const int b = yv::drawing::newPointRecord(l.x1, l.y1, 0, st);
    yv::drawing::newLineRecord(a, b, 1, 1, st);
  }
}

void BM_PrintSameSetupA3(benchmark::State& state) {
  benchdrawing::startPromptDialogs();
  benchdrawing::startDrawingArea(kAreaWidth, kAreaHeight, kScale);
  storeLines(state.range(0));
  rememberPrinter();
  const std::string page = pagePath("page.ps");
  int pagesBefore = Print_Job_State.pagesPrinted;
  double seconds = 0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    int sameSetup = 1;
    print_command(sameSetup);
    seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    if (Print_Job_State.pagesPrinted != ++pagesBefore) {
      std::fprintf(stderr, "Print (Same Setup) printed no page\n");
      std::abort();
    }
  }
  state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(page));
  const double plain = plainSeconds()[state.range(0)];
  if (plain > 0)
    state.counters["times_plain"] = seconds / static_cast<double>(state.iterations()) / plain;
  state.SetItemsProcessed(state.iterations() * state.range(0));
  closeg();
}

// The same lines scaled onto the A3 sheet, one moveto, lineto and stroke
// each, written with stdio into a file that is then closed.
void writePlainPage(const std::string& path, std::int64_t count) {
  std::FILE* out = std::fopen(path.c_str(), "w");
  if (out == nullptr) std::abort();
  std::fputs("%!PS-Adobe-3.0\n%%Pages: 1\n%%Page: 1 1\n1 setlinewidth\n", out);
  const double sx = kSheetWidth / benchlines::width, sy = kSheetHeight / benchlines::width;
  for (const benchlines::Line& l : firstLines(count))
    std::fprintf(out, "%.2f %.2f moveto %.2f %.2f lineto stroke\n", l.x0 * sx, l.y0 * sy, l.x1 * sx,
                 l.y1 * sy);
  std::fputs("showpage\n%%EOF\n", out);
  std::fclose(out);
}

void BM_PlainPostScriptLoop(benchmark::State& state) {
  const std::string path = pagePath("plain.ps");
  double seconds = 0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    writePlainPage(path, state.range(0));
    seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  }
  plainSeconds()[state.range(0)] = seconds / static_cast<double>(state.iterations());
  state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(path));
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

// The reference first, so that the print can give its ratio; the page of
// 200,000 lines, and one of 20,000 to profile (--benchmark_filter=/20000).
BENCHMARK(BM_PlainPostScriptLoop)
    ->Arg(benchlines::lineCount)
    ->Arg(20000)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PrintSameSetupA3)
    ->Arg(benchlines::lineCount)
    ->Arg(20000)
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();

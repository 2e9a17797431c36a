// A drawing of 200,000 lines (those of random_lines.h) printed on four A3
// pages into one PDF with the multi-page road, as a compiled program drives
// it: the PDF named, a quiet multi-page sequence with its first page
// preset, four runs of Print (Same Setup) captured as PostScript, and the
// end, which converts the work file into the PDF (and would join one
// conversion per paper size; the four pages share one). Beside it the plain
// road: the same four pages printed one document each by the "PostScript
// file" printer, then one gs pdfwrite run over the four files. The road's
// counter "times_plain" is its time over the plain road's in the same run;
// "draw_s" and "finish_s" split each road into drawing the pages and
// making the PDF.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <span>
#include <string>
#include <vector>

#include "base/directories.h"
#include "base/outside_program.h"
#include "files/drawing_entities.h"
#include "files/multi_page_command.h"
#include "files/print_command.h"
#include "output/pdf_print.h"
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
constexpr int kPages = 4;
constexpr int kConverterSeconds = 600;

struct Road_Times {
  double draw = 0, finish = 0;
  double total() const { return draw + finish; }
};
Road_Times& plainTimes() {
  static Road_Times t;
  return t;
}

std::string runFile(const std::string& name) { return benchdrawing::runFolder() + "/" + name; }

double since(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

[[noreturn]] void fail(const char* what) {
  std::fprintf(stderr, "%s\n", what);
  std::abort();
}

// The print words an earlier File > Print left: the printer chosen in the
// print dialog with A3 paper, and the [Printer] settings its options read
// (Fit to Page), from a main INI file of the run's own.
void rememberPrinter(const char* printer) {
  static const std::string ini = runFile("YORVANE.INI");
  std::ofstream(ini) << "[Printer]\nFitToPage=1\n";
  setMainIniFile(ini.c_str());
  read_prn_defaults();
  Print_Job_State_Record& s = Print_Job_State;
  s.printerName = s.printerPort = printer;
  s.paper = "A3";
  s.orientation = 1;
  s.printerOpen = 1;
  s.setupOk = 1;
  Print_Session.printerChosen = 1;
}

void prepareDrawing() {
  static bool stored = false;
  benchdrawing::startPromptDialogs();
  benchdrawing::startDrawingArea(kAreaWidth, kAreaHeight, kScale);
  if (stored) return;
  stored = true;
  benchdrawing::freshDrawing();
  int st = 0;
  for (const benchlines::Line& l : std::span(benchlines::lines())) {
    const int a = yv::drawing::newPointRecord(l.x0, l.y0, 0, st);
    const int b = yv::drawing::newPointRecord(l.x1, l.y1, 0, st);
    yv::drawing::newLineRecord(a, b, 1, 1, st);
  }
}

void printSameSetup() {
  const int before = Print_Job_State.pagesPrinted;
  int sameSetup = 1;
  print_command(sameSetup);
  if (Print_Job_State.pagesPrinted != before + 1) fail("Print (Same Setup) printed no page");
}

int pdfPages(const std::string& pdf) {
  const yv::Outside_Program_Run run = yv::runOutsideProgram({"pdfinfo", pdf}, 60);
  const std::size_t at = run.output.find("Pages:");
  return at == std::string::npos ? -1 : std::atoi(run.output.c_str() + at + 6);
}

void BM_PlainFourFilesOneConversion(benchmark::State& state) {
  prepareDrawing();
  rememberPrinter("PostScript file");
  const std::string pdf = runFile("plain.pdf");
  Road_Times t;
  for (auto _ : state) {
    std::vector<std::string> argv = {"gs",        "-dAutoRotatePages=/All", "-dBATCH",
                                     "-dNOPAUSE", "-sDEVICE=pdfwrite",      "-sOutputFile=" + pdf};
    auto start = std::chrono::steady_clock::now();
    for (int page = 1; page <= kPages; ++page) {
      Print_Job_State.outputFile = runFile("plain" + std::to_string(page) + ".ps");
      argv.push_back(Print_Job_State.outputFile);
      printSameSetup();
    }
    t.draw += since(start);
    start = std::chrono::steady_clock::now();
    const yv::Outside_Program_Run run = yv::runOutsideProgram(argv, kConverterSeconds);
    t.finish += since(start);
    if (run.end != yv::Outside_Program_Run::End::Exited || run.exitCode != 0)
      fail("gs could not make the plain PDF");
  }
  if (pdfPages(pdf) != kPages) fail("the plain PDF does not have four pages");
  const double n = static_cast<double>(state.iterations());
  plainTimes() = {t.draw / n, t.finish / n};
  state.counters["draw_s"] = t.draw / n;
  state.counters["finish_s"] = t.finish / n;
  state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(pdf));
  state.SetItemsProcessed(state.iterations() * kPages * benchlines::lineCount);
  closeg();
}

void BM_MultiPagePdfRoad(benchmark::State& state) {
  prepareDrawing();
  rememberPrinter("PDF file");
  const std::string pdf = runFile("road.pdf");
  Road_Times t;
  for (auto _ : state) {
    auto start = std::chrono::steady_clock::now();
    int status = -1;
    set_save_pdf_file(pdf, status);
    if (status != 0) fail("print to PDF was refused");
    multi_page_program_start(1);
    for (int page = 1; page <= kPages; ++page) printSameSetup();
    t.draw += since(start);
    start = std::chrono::steady_clock::now();
    multi_page_program_end();
    t.finish += since(start);
  }
  if (pdfPages(pdf) != kPages) fail("the multi-page PDF does not have four pages");
  const double n = static_cast<double>(state.iterations());
  state.counters["draw_s"] = t.draw / n;
  state.counters["finish_s"] = t.finish / n;
  state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(pdf));
  if (plainTimes().total() > 0)
    state.counters["times_plain"] = (t.total() / n) / plainTimes().total();
  state.SetItemsProcessed(state.iterations() * kPages * benchlines::lineCount);
  closeg();
}

// The plain road first, so that the multi-page road can give its ratio.
BENCHMARK(BM_PlainFourFilesOneConversion)->Iterations(2)->Unit(benchmark::kSecond);
BENCHMARK(BM_MultiPagePdfRoad)->Iterations(2)->Unit(benchmark::kSecond);

}  // namespace

BENCHMARK_MAIN();

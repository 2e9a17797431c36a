// Saving and loading a drawing of 1,000,000 lines (compact layout, through a
// drawing store) against writing and reading the same number of bytes with
// plain file writes in the same run; and a save with the clean-ups of a
// selection save (only referenced points, merged points, duplicate lines
// dropped) against the plain whole-drawing save; and the save with duplicate
// lines dropped showing its progress on the message line (every 1000th line
// and each step) against the same save with its progress kept quiet, on the
// program's main window with its normal layout: the text window and the
// status line paint each progress line at once.
#include <benchmark/benchmark.h>
#include <stdlib.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "base/fixed_text.h"
#include "database/chain_node.h"
#include "database/chains.h"
#include "database/entity_class.h"
#include "database/drawing_stores.h"
#include "database/journal.h"
#include "database/layers.h"
#include "database/records.h"
#include "database/store_chain.h"
#include "database/store_directory.h"
#include "database/store_file.h"
#include "database/store_open.h"
#include "files/save_options.h"
#include "graphics/pen_state.h"
#include "files/drawing_chain.h"
#include "files/drawing_entities.h"
#include "gui/dialog_script.h"
#include "gui/dlg_table.h"

#include "bench/chain_of_lines.h"
#include "bench/fresh_drawing.h"
#include "bench/main_window_layout.h"
#include "bench/prompt_dialogs.h"

namespace {

constexpr int kLines = 1000000;

using benchdrawing::freshDrawing;

void buildLines(int lines = kLines) { benchdrawing::buildChainOfLines(lines); }

std::string folder() { return benchdrawing::runFolder(); }

void save(const std::string& file, int mode = 21) {
  Init_New_Store(0);
  int st = 0;
  Open_Store(yv::fixedField(file, 256), 2, st);
  int first = 0;
  std::string name = yv::fixedField("LINES", 32);
  Store_Directory(first, 1, name, 0);
  Set_Store_Word_Pos(0);
  Write_Drawing_V(st, mode);
  Close_Store(1);
}

void load(const std::string& file) {
  Store_File_State.writeIntent = 0;
  int st = 0;
  Open_Store(yv::fixedField(file, 256), 1, st);
  int first = 0;
  std::string name = yv::fixedField("LINES", 32);
  Store_Directory(first, 2, name, 0);
  Set_Store_Record(first);
  Set_Store_Word_Pos(999);
  int e = 0, mode = 16, attrs = 0;
  double one = 1, one2 = 1, one3 = 1, z1 = 0, z2 = 0, z3 = 0, z4 = 0, z5 = 0, z6 = 0;
  Read_Drawing(e, st, one, one2, one3, z1, z2, z3, z4, z5, z6, mode, attrs);
  Close_Store(-1);
}

void BM_SaveDrawing(benchmark::State& state) {
  freshDrawing();
  buildLines();
  const std::string file = folder() + "/SAVE.DTA";
  for (auto _ : state) {
    std::filesystem::remove(file);
    save(file);
  }
  state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(file));
}

void BM_LoadDrawing(benchmark::State& state) {
  freshDrawing();
  buildLines();
  const std::string file = folder() + "/LOAD.DTA";
  save(file);
  for (auto _ : state) {
    state.PauseTiming();
    freshDrawing();
    state.ResumeTiming();
    load(file);
  }
  state.counters["lines"] = Drawing_Counts.highest(2);
}

// The same number of bytes as the saved store, in 512-byte writes and reads.
void BM_PlainWriteRead(benchmark::State& state) {
  freshDrawing();
  buildLines();
  const std::string file = folder() + "/SIZE.DTA";
  save(file);
  const auto bytes = std::filesystem::file_size(file);
  const std::string copy = folder() + "/PLAIN.BIN";
  std::vector<char> block(512, 'x');
  for (auto _ : state) {
    std::FILE* out = std::fopen(copy.c_str(), "wb");
    for (std::uintmax_t done = 0; done < bytes; done += 512) std::fwrite(block.data(), 1, 512, out);
    std::fflush(out);
    ::fsync(fileno(out));
    std::fclose(out);
    std::FILE* in = std::fopen(copy.c_str(), "rb");
    while (std::fread(block.data(), 1, 512, in) == 512) {}
    std::fclose(in);
  }
}

// Every tenth line is drawn a second time, the other way round: the save
// with the clean-ups drops it.
void buildLinesWithTwins(int lines) {
  int st = 0;
  int previous = yv::drawing::newPointRecord(0, 0, 0, st);
  for (int i = 1; i <= lines; ++i) {
    const int p = yv::drawing::newPointRecord(i, i % 100, 0, st);
    yv::drawing::newLineRecord(previous, p, 1, 1, st);
    if (i % 10 == 0 && ++i <= lines) yv::drawing::newLineRecord(p, previous, 1, 1, st);
    previous = p;
  }
}

void BM_SaveWithCleanUps(benchmark::State& state) {
  benchdrawing::startPromptDialogs();
  freshDrawing();
  buildLinesWithTwins(static_cast<int>(state.range(0)));
  const std::string file = folder() + "/CLEAN.DTA";
  for (auto _ : state) {
    std::filesystem::remove(file);
    Save_Options = Save_Options_Record{};
    Save_Options.asked = 1;
    Save_Options.onlyReferenced = Save_Options.mergePoints = Save_Options.dropDuplicates = 1;
    yv::test::clickInDialog(kDlgOkId);  // the save option dialog
    save(file, 22);
    benchdrawing::expectAnswersTaken("The save with clean-ups");
  }
  state.counters["lines"] = static_cast<double>(state.range(0));
}

void BM_SaveWhole(benchmark::State& state) {
  freshDrawing();
  buildLinesWithTwins(static_cast<int>(state.range(0)));
  const std::string file = folder() + "/WHOLE.DTA";
  for (auto _ : state) {
    std::filesystem::remove(file);
    save(file);
  }
  state.counters["lines"] = static_cast<double>(state.range(0));
}

// Progress 1 shows it, 0 keeps it quiet (the reference). The text window
// holds the lines shown: each save must have added its own.
void BM_SaveProgress(benchmark::State& state) {
  benchdrawing::startMainWindowLayout();
  freshDrawing();
  buildLinesWithTwins(static_cast<int>(state.range(0)));
  const std::string file = folder() + "/PROGRESS.DTA";
  const bool shown = state.range(1) != 0;
  Pen_State.progressQuiet = shown ? 0 : 1;
  int linesShown = 0;
  for (auto _ : state) {
    std::filesystem::remove(file);
    Save_Options = Save_Options_Record{};
    Save_Options.asked = 1;
    Save_Options.dropDuplicates = 1;
    yv::test::clickInDialog(kDlgOkId);  // the save option dialog
    const int before = yv::textWindowLineCount();
    save(file, 22);
    benchdrawing::expectAnswersTaken("The save showing its progress");
    linesShown = yv::textWindowLineCount() - before;
  }
  Pen_State.progressQuiet = 0;
  if (shown && linesShown < state.range(0) / 1000) {
    std::fprintf(stderr, "the save showed %d lines on the message line\n", linesShown);
    std::abort();
  }
  state.counters["lines"] = static_cast<double>(state.range(0));
  state.counters["shown"] = linesShown;
}

BENCHMARK(BM_SaveDrawing)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_LoadDrawing)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_PlainWriteRead)->Unit(benchmark::kMillisecond)->Iterations(2);
// YV_BENCH_CLEAN_LINES sets the drawing's size (a quadratic duplicate search
// needs a smaller one to end).
const int kCleanLines = std::getenv("YV_BENCH_CLEAN_LINES") != nullptr
                            ? std::atoi(std::getenv("YV_BENCH_CLEAN_LINES"))
                            : kLines;
BENCHMARK(BM_SaveWhole)->Arg(kCleanLines)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_SaveWithCleanUps)->Arg(kCleanLines)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_SaveProgress)
    ->Args({kLines, 0})
    ->Args({kLines, 1})
    ->Args({kLines, 0})
    ->Args({kLines, 1})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(2);

}  // namespace

BENCHMARK_MAIN();

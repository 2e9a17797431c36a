// File > Save As > Sub-Drawing and File > Open > Sub-Drawing of a drawing
// of 1,000,000 lines, both through the file command group with its prompts
// answered as the user would (store, entry, name), against writing and
// reading the same number of bytes in 512-byte blocks in the same run; and
// the save once more with the automatic backup on (a second full chain
// into the backup ring).
#include <benchmark/benchmark.h>
#include <stdlib.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "base/directories.h"
#include "base/settings.h"
#include "commands/line_commands_handlers.h"
#include "console/prompt_form.h"
#include "gui/dialog_script.h"
#include "database/store_open.h"
#include "files/drawing_entities.h"
#include "files/drawing_names.h"
#include "files/file_commands.h"
#include "gui/command_path.h"

#include "bench/chain_of_lines.h"
#include "bench/fresh_drawing.h"
#include "bench/prompt_dialogs.h"

namespace {

constexpr int kLines = 1000000;
constexpr int kSubDrawingPreset = 2;

using benchdrawing::freshDrawing;

void buildLines() { benchdrawing::buildChainOfLines(kLines); }

// The run's folder with its own work folder.
std::string folder() {
  const std::string& dir = benchdrawing::runFolder();
  if (!std::filesystem::exists(dir + "/work")) {
    std::filesystem::create_directories(dir + "/work");
    std::ofstream(dir + "/loc.ini") << "[Location]\nWorkFileDir=" << dir << "/work\n";
    setDirectoryIniFile((dir + "/loc.ini").c_str());
  }
  return dir;
}

// The main INI file with [Miscellaneous] AutoBackup as given.
void useAutoBackup(int ring) {
  static std::string ini;
  ini = folder() + "/YORVANE.INI";
  std::ofstream(ini) << "[Miscellaneous]\nAutoBackup=" << ring << "\n";
  setMainIniFile(ini.c_str());
}

void fileGroup(int item) {
  yvSetMenuOption(kSubDrawingPreset, 1);
  int mode = 1, status = 1;
  void (*const byReference)(int&, int&, int&) = File_Command_Group;
  byReference(mode, item, status);
}

// File > Save As > Sub-Drawing into a new store.
void saveAs(const std::string& store) {
  benchdrawing::startPromptDialogs();
  std::filesystem::remove(store);
  yv::test::answerInDialog(store);
  yv::test::clickInDialog(yv::prompt_form::kOk);  // a new store: create it
  yv::test::chooseInDialog(1);                    // the first free entry
  yv::test::answerInDialog("LINES");
  fileGroup(2);
  benchdrawing::expectAnswersTaken("File > Save As > Sub-Drawing");
}

// File > Open > Sub-Drawing of the store's first entry.
void open(const std::string& store) {
  benchdrawing::startPromptDialogs();
  yv::test::answerInDialog(store);
  yv::test::chooseInDialog(1);
  fileGroup(1);
  benchdrawing::expectAnswersTaken("File > Open > Sub-Drawing");
}

void saveBench(benchmark::State& state, int ring) {
  useAutoBackup(ring);
  freshDrawing();
  buildLines();
  const std::string store = folder() + "/SAVE.DTA";
  for (auto _ : state) saveAs(store);
  state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(store));
  yv::test::clearDialogScript();
}

void BM_FileSaveAs(benchmark::State& state) { saveBench(state, 0); }
void BM_FileSaveAsWithAutoBackup(benchmark::State& state) { saveBench(state, 3); }

void BM_FileOpen(benchmark::State& state) {
  useAutoBackup(0);
  freshDrawing();
  buildLines();
  const std::string store = folder() + "/OPEN.DTA";
  saveAs(store);
  for (auto _ : state) {
    state.PauseTiming();
    freshDrawing();
    state.ResumeTiming();
    open(store);
  }
  state.counters["lines"] = Drawing_Counts.inUse(2);
  yv::test::clearDialogScript();
}

// The duplicate-line search every save runs first, alone (no line is a
// duplicate: every line is compared and filed).
void BM_RemoveDuplicateLines(benchmark::State& state) {
  freshDrawing();
  buildLines();
  for (auto _ : state) Remove_Duplicate_Lines(0);
  state.counters["lines"] = Drawing_Counts.inUse(2);
}

// The same number of bytes as the saved store, written in 512-byte blocks
// (and synced, as the store's close does), then read back.
void BM_PlainWriteRead(benchmark::State& state) {
  useAutoBackup(0);
  freshDrawing();
  buildLines();
  const std::string store = folder() + "/SIZE.DTA";
  saveAs(store);
  const auto bytes = std::filesystem::file_size(store);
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
  state.counters["bytes"] = static_cast<double>(bytes);
}

BENCHMARK(BM_FileSaveAs)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_FileOpen)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_PlainWriteRead)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_RemoveDuplicateLines)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_FileSaveAsWithAutoBackup)->Unit(benchmark::kMillisecond)->Iterations(2);

}  // namespace

BENCHMARK_MAIN();

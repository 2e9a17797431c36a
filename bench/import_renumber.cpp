// Writing the "MODEL" drawing of an import (200,000 lines between 100,000
// points) into the import's drawing store, numbered by the import's own
// renumbering, against the same drawing written into a store in the same
// steps with the store writer's own numbering, in the same run; and the two
// numberings alone.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <stdexcept>
#include <string>

#include "base/fixed_text.h"
#include "database/entity_class.h"
#include "database/records.h"
#include "database/store_file.h"
#include "database/store_open.h"
#include "exchange/dxf_import_stores.h"
#include "exchange/renumber_entities.h"
#include "files/drawing_chain.h"
#include "files/drawing_entities.h"
#include "files/drawing_names.h"
#include "files/drawing_save.h"
#include "files/import_save_numbering.h"

#include "bench/chain_of_lines.h"
#include "bench/fresh_drawing.h"

namespace {

constexpr int kPoints = 100000, kLines = 200000;

// Every point joined to the next and to the one after it (round the end),
// so each point has four lines, as in a meshed model.
void buildModel() {
  benchdrawing::freshDrawing();
  int st = 0;
  for (int i = 0; i < kPoints; ++i)
    yv::drawing::newPointRecord(i % 1000, i / 1000, (i % 7) * 0.5, st);
  for (int i = 0; i < kLines / 2; ++i) {
    const int p = i % kPoints + 1;
    yv::drawing::newLineRecord(p, (i + 1) % kPoints + 1, 1, 1, st);
    yv::drawing::newLineRecord(p, (i + 2) % kPoints + 1, 1, 1, st);
  }
}

std::string storeFile(const char* name) { return benchdrawing::runFolder() + "/" + name; }

// The import's road: the drawing saved as "MODEL" of the import's store.
void importSave(const std::string& file) {
  int mode = 1, status = 0;
  std::string store = file, name = "MODEL";
  Dxf_Store_Drawing(mode, store, name, status);
  if (status != 0) throw std::runtime_error("the import's store save failed");
}

// The same steps with the store writer's own numbering: a new store, the
// entry of the name, a whole-drawing save.
void writerSave(const std::string& file) {
  const std::string field = yv::fixedField(file, yv::store::kPathChars);
  int st = 0;
  Init_New_Store(0);
  Open_Store(field, 2, st);
  Close_Store(1);
  Store_File_State.writeIntent = 1;
  Open_Store(field, 1, st);
  if (st != 0) throw std::runtime_error("the store does not open");
  Current_Drawing_Names.nameInStore.set("MODEL");
  int mode = 1, keep = yv::save::kSameEntry, err = 0;
  Save_Drawing(mode, keep, err);
  if (yv::store::storeOpen()) Close_Store(err == 0 ? 1 : -1);
  if (err != 0) throw std::runtime_error("the writer's save failed");
}

template <void (*Save)(const std::string&)>
void run(benchmark::State& state, const char* name) {
  buildModel();
  const std::string file = storeFile(name);
  for (auto _ : state) {
    state.PauseTiming();
    std::filesystem::remove(file);
    state.ResumeTiming();
    Save(file);
  }
  state.counters["lines"] = Drawing_Counts.highest(yv::kLineClass);
  state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(file));
}

void BM_ImportRenumberedSave(benchmark::State& state) {
  Import_Save_Numbering = {};
  run<importSave>(state, "IMPORT.DTA");
}
void BM_WriterNumberedSave(benchmark::State& state) {
  Import_Save_Numbering = {};
  run<writerSave>(state, "WRITER.DTA");
}

// The numbering alone, each with the counts put back after it as the
// writers put them back.
void BM_ImportNumberingAlone(benchmark::State& state) {
  buildModel();
  for (auto _ : state) {
    Save_Restore_Counts(1);
    Renumber_Entities();
    Save_Restore_Counts(0);
  }
}
void BM_WriterNumberingAlone(benchmark::State& state) {
  buildModel();
  for (auto _ : state) {
    Save_Restore_Counts(1);
    int cancelled = 0, limits = 0;
    Prepare_Save_Numbering(cancelled, limits, 1, 0);
    Save_Restore_Counts(0);
  }
}

}  // namespace

BENCHMARK(BM_WriterNumberingAlone)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(BM_ImportNumberingAlone)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(BM_WriterNumberedSave)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_ImportRenumberedSave)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK_MAIN();

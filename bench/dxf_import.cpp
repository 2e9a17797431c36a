// The DXF import of a drawing of 200,000 entities (of every twenty nine
// LINEs, two POINTs and two 3DFACEs, a quarter curves: a CIRCLE, an ARC,
// two LWPOLYLINEs with bulges and a SPLINE, and a tenth texts: a TEXT and
// an MTEXT with formatting codes, in three styles; on 20 layers; then 20
// blocks of four entities each inserted 1,000 times, every tenth insert an
// array of 2 x 2 cells; and 10,000 HATCHes with an island each, half solid
// fills of polyline paths, half ANSI31 patterns of lines and an arc around
// a round polyline island; a release 2000 file that ezdxf writes), against
// three readers of the same file in the same
// run: a plain group-code reader (the file in memory, codes and reals
// converted, nothing kept), dxflib's parse alone (bench/reference/
// dxflib_parse) and, for context, ezdxf.readfile; beside them the drawing-
// file kit's load alone (adDrawingLoad, the import's first step), so its
// share of the import shows. Each gives its rate in
// millions of entities a second ("M_entities_per_s"); the import also gives
// its rate over dxflib's ("times_dxflib", the goal is 2 or more) and the
// seconds of it spent writing the blocks' part files ("part_files_s").
//
// The import runs as the program's callers run it without asking: the file
// name given, no options dialog (interaction mode 4). It is timed from the
// call to the translated drawing, file read, release check, tables, item
// loop, converters and drawing set-up included.
#include <benchmark/benchmark.h>

#include <charconv>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <string_view>

#include "base/directories.h"
#include "base/host_path.h"
#include "database/entity_class.h"
#include "database/records.h"
#include "exchange/dxf_blocks.h"
#include "exchange/dxf_import.h"
#include "exchange/import_names.h"
#include "platform/dwgkit/dwgkit.h"

#include "bench/chain_of_lines.h"
#include "bench/drawing_area.h"
#include "bench/fresh_drawing.h"
#include "bench/prompt_dialogs.h"
#include "bench/reference_programs.h"

namespace {

namespace fs = std::filesystem;
using benchdrawing::commandOutput;
using benchdrawing::kPython;
using benchdrawing::referenceScript;
using Clock = std::chrono::steady_clock;

constexpr int kEntities = 200000;
// Of every twenty entities (bench/reference/write_import_drawing.py).
constexpr int kRun = 20;
constexpr int kLines = kEntities / kRun * 9, kFaces = kEntities / kRun * 2;
constexpr int kCircles = kEntities / kRun * 2;  // a CIRCLE and an ARC
constexpr int kSplines = kEntities / kRun;
constexpr int kPolylinePieces = kEntities / kRun * 2 * 3;  // two LWPOLYLINEs of three
constexpr int kTexts = kEntities / kRun * 2;               // a TEXT and an MTEXT
// The blocks and their inserts, after the entities above; every tenth
// insert of a block is an array of 2 x 2 cells.
constexpr int kBlocks = 20, kInsertsPerBlock = 1000;
constexpr int kInserts = kBlocks * kInsertsPerBlock;
constexpr int kArrays = kInserts / 10, kArrayCells = 4;
constexpr int kPlacedInserts = kInserts - kArrays + kArrays * kArrayCells;
// The hatches with islands, after the entities above.
constexpr int kHatches = 10000;
// Every entity of model space, the inserts and hatches included, as each
// reader counts.
constexpr int kModelEntities = kEntities + kInserts + kHatches;

// The caller's option word: bit 0 the name is given, bit 2 interaction mode
// 4 (the import's options dialog is not shown).
constexpr int kNameGiven = 1, kNoOptionsDialog = 4;

fs::path binDir() { return fs::read_symlink("/proc/self/exe").parent_path(); }
// The benchmark's drawing, written once for the run.
const std::string& drawingFile() {
  static const std::string file = [] {
    const std::string path = benchdrawing::runFolder() + "/ENTITIES.DXF";
    const std::string command = std::string(kPython) + " '" +
                                referenceScript("write_import_drawing.py") + "' '" + path + "' " +
                                std::to_string(kEntities) + " " + std::to_string(kBlocks) + " " +
                                std::to_string(kInsertsPerBlock) + " " + std::to_string(kHatches);
    if (std::system(command.c_str()) != 0 || !fs::exists(path)) {
      std::fprintf(stderr, "the benchmark's DXF file could not be written (python3-ezdxf?)\n");
      std::abort();
    }
    return path;
  }();
  return file;
}

// The entity rate of each reader in this run, for the import's ratio.
std::map<std::string, double>& rates() {
  static std::map<std::string, double> r;
  return r;
}

void report(benchmark::State& state, const char* reader, double seconds) {
  const double rate = kModelEntities / (seconds / static_cast<double>(state.iterations())) / 1e6;
  rates()[reader] = rate;
  state.counters["M_entities_per_s"] = rate;
  state.counters["MB"] = static_cast<double>(fs::file_size(drawingFile())) / 1e6;
  state.SetItemsProcessed(state.iterations() * kModelEntities);
}

// The plain reader: a group-code line and its value line at a time from the
// file in memory; every code converted, and the value of every real code;
// an entity counted at each code 0 in the ENTITIES section.
bool isRealCode(int code) {
  return (code >= 10 && code <= 59) || (code >= 110 && code <= 149) ||
         (code >= 210 && code <= 239) || (code >= 1010 && code <= 1059);
}
long plainRead(const std::string& path, double& sum) {
  std::ifstream in(path, std::ios::binary);
  std::string text(fs::file_size(path), '\0');
  in.read(text.data(), static_cast<std::streamsize>(text.size()));
  const char* p = text.data();
  const char* const end = p + text.size();
  auto line = [&](std::string_view& out) {
    if (p >= end) return false;
    const char* stop = static_cast<const char*>(std::memchr(p, '\n', static_cast<size_t>(end - p)));
    const char* e = stop != nullptr ? stop : end;
    const char* s = p;
    p = stop != nullptr ? stop + 1 : end;
    while (s < e && *s == ' ') ++s;
    if (e > s && e[-1] == '\r') --e;
    out = std::string_view(s, static_cast<size_t>(e - s));
    return true;
  };
  long entities = 0;
  bool inEntities = false;
  std::string_view code, value;
  while (line(code) && line(value)) {
    int c = 0;
    std::from_chars(code.data(), code.data() + code.size(), c);
    if (c == 0) {
      if (value == "ENDSEC")
        inEntities = false;
      else if (value == "EOF")
        break;
      else if (inEntities)
        ++entities;
    } else if (c == 2 && value == "ENTITIES") {
      inEntities = true;
    } else if (isRealCode(c)) {
      double v = 0;
      std::from_chars(value.data(), value.data() + value.size(), v);
      sum += v;
    }
  }
  return entities;
}

void BM_PlainGroupCodeReader(benchmark::State& state) {
  const std::string& file = drawingFile();
  double seconds = 0, sum = 0;
  long entities = 0;
  for (auto _ : state) {
    const auto start = Clock::now();
    entities = plainRead(file, sum);
    const double s = std::chrono::duration<double>(Clock::now() - start).count();
    state.SetIterationTime(s);
    seconds += s;
  }
  benchmark::DoNotOptimize(sum);
  if (entities != kModelEntities) {
    state.SkipWithError("the plain reader did not count every entity");
    return;
  }
  report(state, "plain", seconds);
}

// A reference program's run: it prints its entity count and its own
// seconds (the process start and the interpreter's load left out).
void referenceRun(benchmark::State& state, const char* reader, const std::string& command) {
  double seconds = 0;
  long entities = 0;
  for (auto _ : state) {
    const std::string out = commandOutput(command);
    double s = 0;
    if (std::sscanf(out.c_str(), "%ld %lf", &entities, &s) != 2) {
      state.SkipWithError((std::string(reader) + " did not run: " + command).c_str());
      return;
    }
    state.SetIterationTime(s);
    seconds += s;
  }
  if (entities != kModelEntities) {
    state.SkipWithError((std::string(reader) + " did not count every entity").c_str());
    return;
  }
  report(state, reader, seconds);
}

void BM_DxflibParse(benchmark::State& state) {
  const fs::path program = binDir() / "dxflib_parse";
  if (!fs::exists(program)) {
    state.SkipWithError("build dxflib_parse first (libdxflib-dev)");
    return;
  }
  referenceRun(state, "dxflib", "'" + program.string() + "' '" + drawingFile() + "'");
}

void BM_EzdxfReadfile(benchmark::State& state) {
  referenceRun(
      state, "ezdxf",
      std::string(kPython) + " '" + referenceScript("ezdxf_read.py") + "' '" + drawingFile() + "'");
}

// The entities of a drawing's model space, counted outside the timing.
long modelSpaceEntities(pl::adDrawing* dwg) {
  pl::adBlkhdr block;
  if (!pl::adSeekBlockheader(dwg, pl::adIsSpaceBlock(dwg, 1), &block)) return 0;
  pl::adEntList* list = pl::adBlkhdrEntList(dwg, &block);
  long count = 0;
  pl::adenhd header;
  for (pl::adEntListRewind(list); pl::adEntListNext(list, &header, nullptr);) ++count;
  return count;
}

// The kit's load of the file into its drawing (the import's first step).
void BM_KitLoad(benchmark::State& state) {
  const std::string& file = drawingFile();
  double seconds = 0;
  long entities = 0;
  for (auto _ : state) {
    const auto start = Clock::now();
    pl::adDrawing* dwg = pl::adDrawingLoad(file.c_str());
    const double s = std::chrono::duration<double>(Clock::now() - start).count();
    state.SetIterationTime(s);
    seconds += s;
    if (dwg == nullptr) {
      state.SkipWithError("the kit did not load the file");
      return;
    }
    entities = modelSpaceEntities(dwg);
    pl::adCloseFile(dwg);
  }
  if (entities != kModelEntities) {
    state.SkipWithError("the kit did not load every entity");
    return;
  }
  report(state, "kit", seconds);
}

void BM_DxfImport(benchmark::State& state) {
  benchdrawing::startPromptDialogs();
  benchdrawing::startDrawingArea(1280, 1024, 0.1);
  const std::string& file = drawingFile();
  double seconds = 0, partFileSeconds = 0;
  int status = 0;
  for (auto _ : state) {
    benchdrawing::freshDrawing();
    // Each import writes its part files afresh, never over the last one's
    // (which would ask first).
    fs::remove_all(yv::hostFileName(yv::workDir() + "DF3"));
    Dxf_Import_Names.dxfName = file;
    int format = 0, picker = 0, options = kNameGiven | kNoOptionsDialog;
    status = 0;
    const auto start = Clock::now();
    YVRDXF(format, picker, options, status);
    const double s = std::chrono::duration<double>(Clock::now() - start).count();
    state.SetIterationTime(s);
    seconds += s;
    partFileSeconds += Dxf_Block_State.partFileSeconds;
  }
  // Every LINE a line, every 3DFACE a plane with a line along each edge,
  // every CIRCLE and ARC a circle record, every SPLINE a curve, every
  // piece of an LWPOLYLINE a circle (bulged), a line (straight and alone)
  // or part of a curve (a straight run), and every TEXT a symbol, every
  // MTEXT one or more (a symbol a piece), and every cell of an INSERT a
  // reference symbol; every HATCH a plane.
  const int lines = Drawing_Counts.highest(yv::kLineClass);
  const int planes = Drawing_Counts.highest(yv::kPlaneClass);
  const int circles = Drawing_Counts.highest(yv::kCircleClass);
  const int curves = Drawing_Counts.highest(yv::kCurveClass);
  const int symbols = Drawing_Counts.highest(yv::kSymbolClass);
  state.counters["lines"] = lines;
  state.counters["planes"] = planes;
  state.counters["circles"] = circles;
  state.counters["curves"] = curves;
  state.counters["symbols"] = symbols;
  const int pieces = circles - kCircles + lines - (kLines + 4 * kFaces) + curves - kSplines;
  if (lines < kLines || planes != kFaces + kHatches || circles < kCircles || curves < kSplines ||
      pieces < kPolylinePieces / 2 || symbols < kTexts + kPlacedInserts) {
    const std::string what = "the import made " + std::to_string(lines) + " lines, " +
                             std::to_string(planes) + " planes, " + std::to_string(circles) +
                             " circles, " + std::to_string(curves) + " curves and " +
                             std::to_string(symbols) + " symbols (status " +
                             std::to_string(status) + ")";
    state.SkipWithError(what.c_str());
    return;
  }
  report(state, "import", seconds);
  state.counters["part_files_s"] = partFileSeconds / static_cast<double>(state.iterations());
  if (rates().count("dxflib") != 0)
    state.counters["times_dxflib"] = rates()["import"] / rates()["dxflib"];
}

}  // namespace

// In this order: the import's ratio takes dxflib's rate of the same run.
BENCHMARK(BM_PlainGroupCodeReader)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);
BENCHMARK(BM_DxflibParse)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(2);
BENCHMARK(BM_EzdxfReadfile)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1);
BENCHMARK(BM_KitLoad)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);
BENCHMARK(BM_DxfImport)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(2);
BENCHMARK_MAIN();

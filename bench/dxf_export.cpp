// The DXF export of a drawing of 200,000 lines (a chain from each point to
// the next) as release 2018, ASCII and binary, as the program's callers run
// it without asking (the remembered name, no options dialog), timed from the
// call to the file on disk. The reference in the same run is plain stdio
// writing the same bytes: the export's file split into its group-code pairs
// and held in memory, then put out with fputs (ASCII) or fwrite (binary),
// and the file closed. Each gives its rate in millions of entities a second
// ("M_entities_per_s"); the export also gives its time over the
// reference's ("times_plain", the goal is 2 or less) and, for context, its
// rate over ezdxf's writing the same entities ("times_ezdxf", the goal is
// 10 or more). The whole drawing (bench/whole_drawing.h: 5,000 cells of a
// text, a filled plane with a hole, a hatched plane and a dimension) is
// exported and copied by plain stdio the same way, its rate counted over the
// entities the file holds in model space.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "exchange/dxf_export.h"
#include "exchange/export_driver.h"
#include "exchange/export_settings.h"
#include "platform/dwgkit/dwgkit.h"
#include "shell/engine_start.h"

#include "bench/writer_rates.h"
#include "bench/chain_of_lines.h"
#include "bench/drawing_area.h"
#include "bench/fresh_drawing.h"
#include "bench/prompt_dialogs.h"
#include "bench/reference_programs.h"
#include "bench/whole_drawing.h"

namespace {

namespace fs = std::filesystem;
using benchdrawing::commandOutput;
using benchdrawing::kPython;
using benchdrawing::referenceScript;
using Clock = std::chrono::steady_clock;

constexpr int kEntities = 200000;
constexpr int kWholeCells = 5000;
constexpr int kRelease2018 = 12;
// The drawings, the second argument of the cases.
constexpr int kChainDrawing = 0, kWholeDrawing = 1;

std::string outputFile(bool binary, int drawing = kChainDrawing) {
  const std::string prefix = drawing == kWholeDrawing ? "/WHOLE_" : "/";
  return benchdrawing::runFolder() + prefix + (binary ? "BINARY.DXF" : "ASCII.DXF");
}

// The writer's name in the rate table: the whole drawing's with a prefix.
std::string writerName(const char* writer, int drawing) {
  return (drawing == kWholeDrawing ? "whole_" : "") + std::string(writer);
}

using benchrates::rates;

void report(benchmark::State& state, const std::string& writer, double seconds,
            const std::string& file, long entities = kEntities) {
  benchrates::report(state, writer, seconds, file, entities, "M_entities_per_s");
}

// The benchmark's drawing, made when it changes: the export does not change it.
void drawingOnce(int drawing = kChainDrawing) {
  static int made = -1;
  if (made == drawing) return;
  static const bool started = [] {
    benchdrawing::startPromptDialogs();
    benchdrawing::startDrawingArea(1280, 1024, 0.1);
    return true;
  }();
  (void)started;
  if (drawing == kWholeDrawing) {
    benchdrawing::buildWholeDrawing(kWholeCells);
  } else {
    benchdrawing::freshDrawing();
    benchdrawing::buildChainOfLines(kEntities);
  }
  made = drawing;
}

// One export to the remembered name: mode 1, and GenerateDXF keeps the
// options dialog away as it does for the automatic DXF after a save.
bool exportOnce(bool binary, double& seconds, int drawing = kChainDrawing) {
  const std::string file = outputFile(binary, drawing);
  Export_Default_Names.dxf.set(file);
  Export_Settings.acadver = kRelease2018;
  Export_Settings.binaryDxf = binary ? 1 : 0;
  Misc_Options.GenerateDXF = 1;
  std::error_code ignored;
  fs::remove(file, ignored);
  int format = 0, mode = 1;
  const auto start = Clock::now();
  Write_Dxf_Dwg(format, mode);
  seconds = std::chrono::duration<double>(Clock::now() - start).count();
  return fs::exists(file);
}

// The model space's LINEs, or with anyKind its entities of every kind.
long modelEntities(const std::string& file, bool anyKind = false) {
  pl::adDrawing* dwg = pl::adDrawingLoad(file.c_str());
  if (dwg == nullptr) return -1;
  pl::adBlkhdr block;
  long count = 0;
  if (pl::adSeekBlockheader(dwg, pl::adIsSpaceBlock(dwg, 1), &block)) {
    pl::adEntList* list = pl::adBlkhdrEntList(dwg, &block);
    pl::adenhd header;
    for (pl::adEntListRewind(list); pl::adEntListNext(list, &header, nullptr);)
      if (anyKind || header.enttype == pl::AD_ENT_LINE) ++count;
  }
  pl::adCloseFile(dwg);
  return count;
}
long lineEntities(const std::string& file) { return modelEntities(file); }

// The whole drawing's file holds at least one entity a cell (the texts,
// fills and dimensions are written in model space); its count, or -1.
long wholeEntities(const std::string& file) {
  const long n = modelEntities(file, true);
  return n >= kWholeCells ? n : -1;
}

void BM_DxfExport(benchmark::State& state) {
  const bool binary = state.range(0) != 0;
  const int drawing = static_cast<int>(state.range(1));
  drawingOnce(drawing);
  double seconds = 0;
  for (auto _ : state) {
    double s = 0;
    if (!exportOnce(binary, s, drawing)) {
      state.SkipWithError("the export wrote no file");
      return;
    }
    state.SetIterationTime(s);
    seconds += s;
  }
  const std::string file = outputFile(binary, drawing);
  const long entities = drawing == kWholeDrawing ? wholeEntities(file) : lineEntities(file);
  if (drawing == kChainDrawing && entities != kEntities) {
    state.SkipWithError(("the file holds " + std::to_string(entities) + " lines").c_str());
    return;
  }
  if (entities < 0) {
    state.SkipWithError("the whole drawing's file holds fewer entities than cells");
    return;
  }
  const std::string writer = writerName(binary ? "export_binary" : "export_ascii", drawing);
  report(state, writer, seconds, file, entities);
  const std::string plain = writerName(binary ? "plain_binary" : "plain_ascii", drawing);
  if (rates().count(plain) != 0) state.counters["times_plain"] = rates()[plain] / rates()[writer];
  if (drawing == kChainDrawing && rates().count("ezdxf") != 0)
    state.counters["times_ezdxf"] = rates()[writer] / rates()["ezdxf"];
}

// --- the plain reference ----------------------------------------------------

std::string fileBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::string bytes(fs::file_size(path), '\0');
  in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  return bytes;
}

// ASCII: every line with its line end, a code line and its value line a pair.
std::vector<std::string> asciiPairs(const std::string& bytes) {
  std::vector<std::string> pairs;
  std::size_t start = 0;
  while (start < bytes.size()) {
    std::size_t end = bytes.find('\n', start);
    end = end == std::string::npos ? bytes.size() : bytes.find('\n', end + 1);
    end = end == std::string::npos ? bytes.size() : end + 1;
    pairs.push_back(bytes.substr(start, end - start));
    start = end;
  }
  return pairs;
}

// Binary: the sentinel, then each group's bytes (a two-byte code and its
// value of the code's type).
std::size_t valueBytes(int code, const char* p, std::size_t left) {
  const auto text = [&] {
    const void* z = std::memchr(p, '\0', left);
    return z == nullptr ? left : static_cast<std::size_t>(static_cast<const char*>(z) - p) + 1;
  };
  if ((code >= 310 && code <= 319) || code == 1004) return 1 + static_cast<unsigned char>(*p);
  if ((code >= 10 && code <= 59) || (code >= 110 && code <= 149) || (code >= 210 && code <= 239) ||
      (code >= 460 && code <= 469) || (code >= 1010 && code <= 1059))
    return 8;
  if ((code >= 60 && code <= 79) || (code >= 170 && code <= 179) || (code >= 270 && code <= 289) ||
      (code >= 370 && code <= 389) || (code >= 400 && code <= 409) ||
      (code >= 1060 && code <= 1070))
    return 2;
  if ((code >= 90 && code <= 99) || (code >= 420 && code <= 429) || (code >= 440 && code <= 459) ||
      code == 1071)
    return 4;
  if (code >= 160 && code <= 169) return 8;
  if (code >= 290 && code <= 299) return 1;
  return text();
}

std::vector<std::string> binaryPairs(const std::string& bytes) {
  constexpr std::size_t kSentinel = 22;
  std::vector<std::string> pairs{bytes.substr(0, kSentinel)};
  std::size_t at = kSentinel;
  while (at + 2 <= bytes.size()) {
    const int code =
        static_cast<unsigned char>(bytes[at]) | (static_cast<unsigned char>(bytes[at + 1]) << 8);
    const std::size_t size = valueBytes(code, bytes.data() + at + 2, bytes.size() - at - 2);
    pairs.push_back(bytes.substr(at, 2 + size));
    at += 2 + size;
  }
  return pairs;
}

void BM_PlainStdio(benchmark::State& state) {
  const bool binary = state.range(0) != 0;
  const int drawing = static_cast<int>(state.range(1));
  drawingOnce(drawing);
  double ignored = 0;
  const std::string exported = outputFile(binary, drawing);
  if (!fs::exists(exported) && !exportOnce(binary, ignored, drawing)) {
    state.SkipWithError("the export wrote no file to copy");
    return;
  }
  const long entities = drawing == kWholeDrawing ? wholeEntities(exported) : kEntities;
  if (entities < 0) {
    state.SkipWithError("the whole drawing's file holds fewer entities than cells");
    return;
  }
  const std::string source = fileBytes(exported);
  const std::vector<std::string> pairs = binary ? binaryPairs(source) : asciiPairs(source);
  const std::string target = benchdrawing::runFolder() + "/PLAIN.DXF";
  double seconds = 0;
  for (auto _ : state) {
    const auto start = Clock::now();
    std::FILE* out = std::fopen(target.c_str(), "wb");
    if (out == nullptr) {
      state.SkipWithError("the plain writer cannot open its file");
      return;
    }
    for (const std::string& p : pairs) {
      if (binary)
        std::fwrite(p.data(), 1, p.size(), out);
      else
        std::fputs(p.c_str(), out);
    }
    std::fclose(out);
    const double s = std::chrono::duration<double>(Clock::now() - start).count();
    state.SetIterationTime(s);
    seconds += s;
  }
  if (fileBytes(target) != source) {
    state.SkipWithError("the plain writer's bytes differ from the export's");
    return;
  }
  report(state, writerName(binary ? "plain_binary" : "plain_ascii", drawing), seconds, target,
         entities);
}

void BM_EzdxfWrite(benchmark::State& state) {
  const std::string file = benchdrawing::runFolder() + "/EZDXF.DXF";
  const std::string command = std::string(kPython) + " '" + referenceScript("ezdxf_write.py") +
                              "' '" + file + "' " + std::to_string(kEntities);
  double seconds = 0;
  for (auto _ : state) {
    long entities = 0;
    double s = 0;
    if (std::sscanf(commandOutput(command).c_str(), "%ld %lf", &entities, &s) != 2 ||
        entities != kEntities) {
      state.SkipWithError(("ezdxf did not write every entity: " + command).c_str());
      return;
    }
    state.SetIterationTime(s);
    seconds += s;
  }
  report(state, "ezdxf", seconds, file);
}

}  // namespace

// In this order: the export's ratios take the rates of the same run.
BENCHMARK(BM_EzdxfWrite)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1);
BENCHMARK(BM_PlainStdio)
    ->Args({0, kChainDrawing})
    ->Args({1, kChainDrawing})
    ->Args({0, kWholeDrawing})
    ->Args({1, kWholeDrawing})
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(3);
BENCHMARK(BM_DxfExport)
    ->Args({0, kChainDrawing})
    ->Args({1, kChainDrawing})
    ->Args({0, kWholeDrawing})
    ->Args({1, kWholeDrawing})
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(3);
BENCHMARK_MAIN();

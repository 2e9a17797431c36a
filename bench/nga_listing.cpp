// NGA.TXT of a drawing of 200,000 lines with five attributes each, numbered
// far apart (1 to 9000) and put on in no order: the report's loop over the
// shown entities, each chain walked once and its records written in
// attribute order through the formatted-write layer. Beside it, a plain
// loop writing the same records with the same layer and layout from a flat
// list made beforehand; the report's counter "times_plain" is its time
// over the plain loop's in the same run.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "attributes/attribute_control_file.h"
#include "attributes/nga.h"
#include "attributes/nga_entries.h"
#include "attributes/nga_report.h"
#include "base/units.h"
#include "bench/chain_of_lines.h"
#include "bench/fresh_attributes.h"
#include "bench/fresh_drawing.h"
#include "console/drawing_counts.h"
#include "database/clear_drawing.h"
#include "database/nga_record.h"
#include "database/nga_store.h"
#include "database/paged_store.h"
#include "database/text_ref.h"
#include "database/text_store.h"
#include "database/visibility.h"

namespace {

constexpr int kLines = 200000, kUnit = 4;
constexpr int kKinds = 7;
// Put on in this order; listed by number.
constexpr int kNumbers[] = {9000, 1, 5400, 1800, 3600};
const std::string kTag = "PUMP-A 17";
const std::string kNote = "Valve body, cast iron, flanged both ends";
const std::string kLong =
    "Inspected 2026-11-04: seat worn, packing replaced, to be checked again at the next stop";

void freshAttributes() {
  benchdrawing::freshAttributes();
  // No control file: the names are NGA<n> (blank above 999).
  Attribute_Definition_State.name.set("NGA");
}

void drawing() {
  static bool built = false;
  if (built) return;
  benchdrawing::freshDrawing();
  benchdrawing::buildChainOfLines(kLines);
  freshAttributes();
  for (int n = 1; n <= kLines; ++n) {
    for (int a : kNumbers) {
      if (a == 1) Put_NGA_Number(yv::kLineClass, n, a, n);
      if (a == 5400) Put_NGA_Number(yv::kLineClass, n, a, n % 977 + 1);
      if (a == 1800) Put_NGA(yv::kLineClass, n, a, kTag, static_cast<int>(kTag.size()));
      if (a == 3600) Put_NGA(yv::kLineClass, n, a, kNote, static_cast<int>(kNote.size()));
      if (a == 9000) Put_NGA(yv::kLineClass, n, a, kLong, static_cast<int>(kLong.size()));
    }
  }
  built = true;
}

std::string runPath(const char* name) { return benchdrawing::runFolder() + "/" + name; }

std::string contentOf(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

double& plainSeconds() {
  static double s = 0;
  return s;
}

// The records of the report, one entry each, as a flat list.
struct Flat_Entry {
  int kind, number;
  std::string name, value;
};

std::vector<Flat_Entry> flatList() {
  std::vector<Flat_Entry> out;
  for (int kind = 1; kind <= kKinds; ++kind) {
    int first = 0, last = 0;
    Kind_Number_Range(kind, first, last);
    for (int n = first; n <= last; ++n)
      for (const yv::nga_report::Entry& e : yv::nga_report::entityEntries(kind, n)) {
        NGA_Attribute_Name(1, e.attribute);
        out.push_back({kind, n, Attribute_Definition_State.name.str(), e.value});
      }
  }
  return out;
}

yv::UnitValue characters(const std::string& value) {
  yv::UnitValue item{std::string_view(value)};
  item.length = 1;
  item.count = static_cast<int>(value.size());
  return item;
}

void BM_PlainFlatList(benchmark::State& state) {
  drawing();
  const std::vector<Flat_Entry> list = flatList();
  const std::string path = runPath("nga_plain.txt");
  double seconds = 0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    Open_Unit(kUnit, path);
    int status = 0;
    for (const Flat_Entry& e : list)
      Unit_Write_Formatted(kUnit, yv::nga_report::kLayout,
                           {e.kind, e.number, e.name, characters(e.value)}, status);
    Close_Unit(kUnit);
    seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  }
  plainSeconds() = seconds / static_cast<double>(state.iterations());
  state.counters["MB"] = static_cast<double>(std::filesystem::file_size(path)) / 1e6;
  state.SetItemsProcessed(state.iterations() * static_cast<long>(list.size()));
}

void BM_NgaReport(benchmark::State& state) {
  drawing();
  const std::string path = runPath("nga_report.txt");
  double seconds = 0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    Open_Unit(kUnit, path);
    for (int kind = 1; kind <= kKinds; ++kind) {
      int first = 0, last = 0;
      Kind_Number_Range(kind, first, last);
      for (int n = first; n <= last; ++n)
        if (Is_Entity_Hidden(kind == 5 ? 75 : kind, n) == 0) Write_Entity_NGA_Lines(kind, n);
    }
    Close_Unit(kUnit);
    seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  }
  const double mine = seconds / static_cast<double>(state.iterations());
  if (plainSeconds() > 0) state.counters["times_plain"] = mine / plainSeconds();
  if (contentOf(path) != contentOf(runPath("nga_plain.txt")))
    state.SkipWithError("the report and the plain list differ");
  state.counters["MB"] = static_cast<double>(std::filesystem::file_size(path)) / 1e6;
  state.SetItemsProcessed(state.iterations() * kLines * 5L);
}

// The reference first, so that the report can give its ratio.
BENCHMARK(BM_PlainFlatList)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NgaReport)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();

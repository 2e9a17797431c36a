// The rates of the writers a file benchmark runs, kept by name so that each
// can give its time over another's of the same run.
#pragma once

#include <benchmark/benchmark.h>

#include <filesystem>
#include <map>
#include <string>

namespace benchrates {

inline std::map<std::string, double>& rates() {
  static std::map<std::string, double> r;
  return r;
}

// Millions of items a second under `counter` and the file's size in MB for
// a writer that took `seconds` over all iterations for `items` each.
inline void report(benchmark::State& state, const std::string& writer, double seconds,
                   const std::string& file, long items, const char* counter) {
  const double rate =
      static_cast<double>(items) / (seconds / static_cast<double>(state.iterations())) / 1e6;
  rates()[writer] = rate;
  state.counters[counter] = rate;
  state.counters["MB"] = static_cast<double>(std::filesystem::file_size(file)) / 1e6;
  state.SetItemsProcessed(state.iterations() * items);
}

}  // namespace benchrates

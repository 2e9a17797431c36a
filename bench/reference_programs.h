// What the benchmarks need to run the reference programs of other makers.
#pragma once

#include <cstdio>
#include <string>

namespace benchdrawing {

// Debian's python (the one with ezdxf), even when another comes first on PATH.
inline constexpr const char* kPython = "/usr/bin/python3";

// A script of bench/reference/ (the benchmark's target defines
// YV_BENCH_SOURCE as the bench folder).
inline std::string referenceScript(const char* name) {
  return std::string(YV_BENCH_SOURCE) + "/reference/" + name;
}

// The output of a command, empty when it failed.
inline std::string commandOutput(const std::string& command) {
  std::FILE* pipe = ::popen(command.c_str(), "r");
  if (pipe == nullptr) return {};
  std::string out;
  char buffer[256];
  while (std::fgets(buffer, sizeof buffer, pipe) != nullptr) out += buffer;
  return ::pclose(pipe) == 0 ? out : std::string();
}

}  // namespace benchdrawing

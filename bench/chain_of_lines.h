// A drawing of a chain of lines and a folder of the run's own, for the
// benchmarks that save and load large drawings.
#pragma once

#include <stdlib.h>

#include <filesystem>
#include <string>

#include "files/drawing_entities.h"

namespace benchdrawing {

// A line from every point to the next: lines + 1 points.
inline void buildChainOfLines(int lines) {
  int st = 0;
  int previous = yv::drawing::newPointRecord(0, 0, 0, st);
  for (int i = 1; i <= lines; ++i) {
    const int p = yv::drawing::newPointRecord(i, i % 100, 0, st);
    yv::drawing::newLineRecord(previous, p, 1, 1, st);
    previous = p;
  }
}

// The run's own folder, removed with what it holds when the run ends (its
// stores are tens of megabytes each).
struct Bench_Folder {
  std::string dir;
  ~Bench_Folder() {
    std::error_code ignored;
    if (!dir.empty()) std::filesystem::remove_all(dir, ignored);
  }
};

inline const std::string& runFolder() {
  static Bench_Folder f;
  if (f.dir.empty()) {
    std::string pattern = (std::filesystem::temp_directory_path() / "yvbenchXXXXXX").string();
    f.dir = ::mkdtemp(pattern.data());
  }
  return f.dir;
}

}  // namespace benchdrawing

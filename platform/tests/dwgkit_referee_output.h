#pragma once
// Runs the outside referee (platform/tests/data/dwgkit/referee.py under
// Debian's ezdxf) on a file and hands back what it printed, line by line;
// false when it could not be started or raised.
#include <cstdio>
#include <string>
#include <vector>

namespace pl::test {

inline bool dwgkitRefereeOutput(const std::string& file, std::vector<std::string>& lines) {
  lines.clear();
  const std::string command = "/usr/bin/python3 '" + std::string(YV_SOURCE_DIR) +
                              "/platform/tests/data/dwgkit/referee.py' '" + file + "' 2>&1";
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return false;
  std::string out;
  char buffer[4096];
  while (std::size_t n = fread(buffer, 1, sizeof buffer, pipe)) out.append(buffer, n);
  const bool ran = pclose(pipe) == 0;
  std::size_t start = 0;
  while (start < out.size()) {
    std::size_t end = out.find('\n', start);
    if (end == std::string::npos) end = out.size();
    lines.push_back(out.substr(start, end - start));
    start = end + 1;
  }
  return ran;
}

}  // namespace pl::test

/*
 * Runs an outside Python script on a DXF file and sorts its tab-tagged output into a verdict,
 * which tests then search by line prefix. The version lookup is separate: it reads the DXF text
 * itself, so it can differ from the version the script reports.
 */
#include "exchange/tests/export_referee.h"

#include <cstdio>
#include <fstream>

namespace yv::test {

Referee_Verdict ezdxfReferee(const std::string& file) {
  Referee_Verdict v;
  const std::string script = std::string(YV_SOURCE_DIR) + "/platform/tests/data/dwgkit/referee.py";
  // Stderr joins stdout so that a Python traceback also reaches the parser, where its untagged
  // lines end up as findings.
  const std::string command = "/usr/bin/python3 '" + script + "' '" + file + "' 2>&1";
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return v;
  std::string out;
  char buffer[4096];
  while (std::size_t n = fread(buffer, 1, sizeof buffer, pipe)) out.append(buffer, n);
  // Reading to the end comes first; a nonzero exit leaves ran false, yet the output is still
  // parsed.
  v.ran = pclose(pipe) == 0;
  std::size_t start = 0;
  while (start < out.size()) {
    std::size_t end = out.find('\n', start);
    // An unterminated last line ends at out.size(), so start becomes size + 1 and the loop stops.
    if (end == std::string::npos) end = out.size();
    const std::string line = out.substr(start, end - start);
    start = end + 1;
    // "AUDIT\t0\t2" gives errors 0 and fixes 2; without such a line both stay -1, so a check for 0
    // fails.
    if (line.rfind("AUDIT\t", 0) == 0)
      std::sscanf(line.c_str() + 6, "%d\t%d", &v.errors, &v.fixes);
    else if (line.rfind("FINDING\t", 0) == 0)
      v.findings.push_back(line.substr(8));
    else if (line.rfind("ACADVER\t", 0) == 0)
      v.acadver = line.substr(8);
    else if (line.rfind("LAYER\t", 0) == 0 || line.rfind("BLOCK\t", 0) == 0 ||
             line.rfind("ENT\t", 0) == 0)
      v.lines.push_back(line);
    else if (!line.empty())
      v.findings.push_back(line);
  }
  return v;
}

// Matches keep the output order; ending the prefix with a tab stops "DOOR" from also matching
// "DOOR2".
std::vector<std::string> linesStarting(const Referee_Verdict& v, const std::string& prefix) {
  std::vector<std::string> out;
  for (const std::string& l : v.lines)
    if (l.rfind(prefix, 0) == 0) out.push_back(l);
  return out;
}

std::string fileAcadver(const std::string& file) {
  std::ifstream in(file);
  std::string line;
  while (std::getline(in, line)) {
    // getline leaves the CR of a CRLF ending, which would defeat the comparison below.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line == "$ACADVER") {
      std::getline(in, line);  // group code 1
      std::getline(in, line);
      if (!line.empty() && line.back() == '\r') line.pop_back();
      return line;
    }
  }
  // Reached when the variable is absent or the file did not open.
  return {};
}

}  // namespace yv::test

#pragma once
// The outside referee of written DXF files: Debian's ezdxf reads the file
// strictly, audits it and lists its layers, blocks and entities (one line
// each: "LAYER\tname\tcolour\tline type", "BLOCK\tname\tbase",
// "ENT\towner\tkind\tlayer\tcolour\tvalues\textended data", and for
// dimensions "DIMSTYLE\tname\tdimblk\tdimblk2\tdimtxt\tdimasz\tdimpost\ttext
// style" and "DIM\towner\ttype\tstyle\tblock\tmeasurement"). Header only: the
// tests of every folder and the desktop suite use it.
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace yv::test {

struct Referee_Verdict {
  bool ran = false;  // ezdxf read the file (false: it raised, or is missing)
  int errors = -1, fixes = -1;
  std::string acadver;                // as ezdxf loaded it (AC1012 and AC1014 load as AC1015)
  std::vector<std::string> findings;  // audit messages and anything else printed
  std::vector<std::string> lines;     // LAYER, BLOCK and ENT lines
};

inline Referee_Verdict ezdxfReferee(const std::string& file) {
  Referee_Verdict v;
  const std::string script = std::string(YV_SOURCE_DIR) + "/platform/tests/data/dwgkit/referee.py";
  const std::string command = "/usr/bin/python3 '" + script + "' '" + file + "' 2>&1";
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return v;
  std::string out;
  char buffer[4096];
  while (std::size_t n = fread(buffer, 1, sizeof buffer, pipe)) out.append(buffer, n);
  v.ran = pclose(pipe) == 0;
  std::size_t start = 0;
  while (start < out.size()) {
    std::size_t end = out.find('\n', start);
    if (end == std::string::npos) end = out.size();
    const std::string line = out.substr(start, end - start);
    start = end + 1;
    if (line.rfind("AUDIT\t", 0) == 0)
      std::sscanf(line.c_str() + 6, "%d\t%d", &v.errors, &v.fixes);
    else if (line.rfind("FINDING\t", 0) == 0)
      v.findings.push_back(line.substr(8));
    else if (line.rfind("ACADVER\t", 0) == 0)
      v.acadver = line.substr(8);
    else if (line.rfind("LAYER\t", 0) == 0 || line.rfind("BLOCK\t", 0) == 0 ||
             line.rfind("ENT\t", 0) == 0 || line.rfind("DIM\t", 0) == 0 ||
             line.rfind("DIMSTYLE\t", 0) == 0)
      v.lines.push_back(line);
    else if (!line.empty())
      v.findings.push_back(line);
  }
  return v;
}

inline std::vector<std::string> linesStarting(const Referee_Verdict& v, const std::string& prefix) {
  std::vector<std::string> out;
  for (const std::string& l : v.lines)
    if (l.rfind(prefix, 0) == 0) out.push_back(l);
  return out;
}

// The TAB-separated fields of a referee line.
inline std::vector<std::string> tabFields(const std::string& line) {
  std::vector<std::string> fields;
  std::istringstream in(line);
  for (std::string f; std::getline(in, f, '\t');) fields.push_back(f);
  return fields;
}

inline std::string fileAcadver(const std::string& file) {
  std::ifstream in(file);
  std::string line;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line == "$ACADVER") {
      std::getline(in, line);  // group code 1
      std::getline(in, line);
      if (!line.empty() && line.back() == '\r') line.pop_back();
      return line;
    }
  }
  return {};
}

}  // namespace yv::test

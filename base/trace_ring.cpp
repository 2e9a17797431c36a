#include "base/trace_ring.h"

#include <cstdio>
#include <cstdlib>
#include <vector>

#include "base/engine_reset.h"
#include "base/capped_line.h"
#include "base/host_path.h"
#include "base/trace_window_text.h"

YV_ENGINE_RECORD(Trace_Ring_Record, Trace_Ring);

namespace {

struct MapEntry {
  long long start = 0;
  std::string name;
};

constexpr std::size_t kMapLineLength = 512;

bool readLine(std::FILE* f, std::string& line) {
  return yv::readCappedLine(f, line, kMapLineLength);
}

// An integer with an optional sign after blanks; false when there is none.
bool takeInteger(const std::string& line, std::size_t& at, long long& value) {
  while (at < line.size() && line[at] == ' ') ++at;
  std::size_t i = at;
  if (i < line.size() && (line[i] == '-' || line[i] == '+')) ++i;
  const std::size_t digits = i;
  long long v = 0;
  while (i < line.size() && line[i] >= '0' && line[i] <= '9') {
    if (v < 100000000000LL) v = v * 10 + (line[i] - '0');
    ++i;
  }
  if (i == digits) return false;
  value = line[at] == '-' ? -v : v;
  at = i;
  return true;
}

std::vector<MapEntry> readMap(const std::string& mapFile) {
  std::vector<MapEntry> entries;
  const std::string path = yv::hostFileName(mapFile);
  if (path.empty()) return entries;
  std::FILE* f = std::fopen(path.c_str(), "rb");
  if (f == nullptr) return entries;
  std::string line;
  while (static_cast<int>(entries.size()) < yv::kMapEntryLimit && readLine(f, line)) {
    std::size_t at = 0;
    long long start = 0, kind = 0;
    if (!takeInteger(line, at, start) || !takeInteger(line, at, kind) || kind != 0) continue;
    while (at < line.size() && line[at] == ' ') ++at;
    std::string name = line.substr(at);
    const std::size_t end = name.find_last_not_of(' ');
    name.resize(end == std::string::npos ? 0 : end + 1);
    entries.push_back({start, name});
  }
  std::fclose(f);
  return entries;
}

void lookUp(const std::vector<MapEntry>& entries, int instruction, std::string& name,
            int& position) {
  name = "(undefined)";
  position = 0;
  const MapEntry* procedure = nullptr;
  for (const MapEntry& e : entries) {
    if (e.start > instruction) {
      if (procedure != nullptr) {
        const double share = static_cast<double>(instruction - procedure->start) /
                             static_cast<double>(e.start - procedure->start);
        position = static_cast<int>(share * 10 + 0.5);
      }
      break;
    }
    procedure = &e;
  }
  if (procedure != nullptr) name = procedure->name;
}

}  // namespace

void Trace_Ring_Reset(std::string_view dumpFile, std::string_view mapFile) {
  Trace_Ring.entries.clear();
  Trace_Ring.dumpFile = std::string(dumpFile);
  Trace_Ring.mapFile = std::string(mapFile);
}

void Trace_Ring_Push(int instruction) {
  auto& ring = Trace_Ring.entries;
  if (ring.size() >= yv::kTraceRingEntries) ring.pop_front();
  ring.push_back(instruction);
}

void Trace_Ring_Pop() {
  if (!Trace_Ring.entries.empty()) Trace_Ring.entries.pop_back();
}

void Map_Lookup(int instruction, std::string& name, int& position) {
  lookUp(readMap(Trace_Ring.mapFile), instruction, name, position);
}

void Trace_Ring_Report() {
  const std::vector<MapEntry> map = readMap(Trace_Ring.mapFile);
  const std::string path = yv::hostFileName(Trace_Ring.dumpFile);
  std::FILE* dump = path.empty() ? nullptr : std::fopen(path.c_str(), "w");
  for (auto e = Trace_Ring.entries.rbegin(); e != Trace_Ring.entries.rend(); ++e) {
    std::string name;
    int position = 0;
    lookUp(map, *e, name, position);
    char line[600];
    std::snprintf(line, sizeof line, "%d %d %s", *e, position, name.c_str());
    if (dump != nullptr) std::fprintf(dump, "%s\n", line);
    Trace_Window_Text(line);
  }
  if (dump != nullptr) std::fclose(dump);
}

#include "symbols/editor_exchange_files.h"

#include <algorithm>
#include <cstdio>

#include "base/host_path.h"

namespace {
constexpr int kOldestVersion = 1;
}  // namespace

void Read_Exchange_File(const char* path, Editor_Exchange_Record* record) {
  std::FILE* file = std::fopen(yv::hostFileName(path).c_str(), "r");
  if (file == nullptr) {
    *record = Editor_Exchange_Record{};
    record->valid = false;
    return;
  }
  yve::read_editor_text(file, *record);
  std::fclose(file);
}

void Write_Exchange_File(const char* path, Editor_Exchange_Record* record) {
  if (!record->valid) return;
  std::FILE* file = std::fopen(yv::hostFileName(path).c_str(), "w");
  if (file == nullptr) return;
  record->version = yve::kExchangeVersion;
  yve::write_editor_text(file, *record);
  std::fclose(file);
}

void Free_Exchange_Record(Editor_Exchange_Record* record) {
  record->lines.clear();
  record->lines.shrink_to_fit();
}

int Exchange_Version_Known(const Editor_Exchange_Record* record) {
  return record->version >= kOldestVersion && record->version <= yve::kExchangeVersion ? 1 : 0;
}

void Scale_Exchange_Record(Editor_Exchange_Record* record, double factor) {
  record->scale *= factor;
  for (Exchange_Line& line : record->lines) {
    line.x *= factor;
    line.y *= factor;
  }
}

int Has_Line_Spacing_Flags(const Exchange_Line* line) {
  const auto& flags = line->states.states;
  return std::any_of(flags.begin(), flags.end(), [](int v) { return v != 0; }) ? 1 : 0;
}

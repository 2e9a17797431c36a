// The table of KIRN program files: opening, closing and choosing the
// current file.
#include <cstdio>
#include <string>

#include "base/engine_reset.h"
#include "base/file_reading.h"
#include "base/host_path.h"
#include "kirn/kirn_files.h"

YV_ENGINE_RECORD(Kirn_Files_Record, Kirn_Files);

namespace {

using yv::kirn_files::kEntries;

bool inTable(int n) { return n >= 0 && n < kEntries; }

// The stream of the name in the mode, null when it cannot be opened. Reads
// never block and take regular files only; a write to a folder, a FIFO or a
// device is refused too, so that a program cannot hang on one.
std::FILE* openStream(std::string_view name, int mode) {
  static constexpr const char* kModes[] = {"rb", "wb", "ab"};
  if (mode < 0 || mode > 2 || yv::usedFileName(name).empty()) return nullptr;
  if (mode == 0) return yv::openFileStreamForReading(name);
  if (yv::specialFileCheck(name) != 0) return nullptr;
  return std::fopen(yv::hostFileName(name).c_str(), kModes[mode]);
}

void emptyLine(Kirn_File_Entry& e) {
  e.line.clear();
  e.position = 0;
  e.length = 0;
}

void closeAll() {
  for (int n = 1; n < kEntries; ++n) Kirn_Close_File(n);
}
// Files still open when the engine goes back to its start-up state.
YV_ENGINE_RELEASE_HOOK(closeAll);

}  // namespace

int kirn_fopen(std::string_view name, int mode, int& fileNumber) {
  int n = kEntries - 1;
  while (n > 0 && Kirn_Files.table[n].handle != nullptr) --n;
  if (n == 0) return 0;
  std::FILE* stream = openStream(name, mode);
  if (stream == nullptr) return 0;
  Kirn_File_Entry& e = Kirn_Files.table[n];
  e.handle = stream;
  emptyLine(e);
  fileNumber = n;
  return 1;
}

void Kirn_Close_File(int n) {
  if (!inTable(n)) return;
  Kirn_File_Entry& e = Kirn_Files.table[n];
  if (e.handle != nullptr) std::fclose(e.handle);
  e.handle = nullptr;
}

void Kirn_Close_All_Files() { closeAll(); }

void Kirn_Select_File(int n) {
  Kirn_Files.currentFile = inTable(n) && n > 0 && Kirn_Files.table[n].handle != nullptr ? n : 0;
}

void Kirn_Set_Raw_Read(int flag) { Kirn_Files.rawRead = flag; }

int Kirn_Get_Raw_Read() { return Kirn_Files.rawRead; }

#include "base/read_file_lines.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "base/engine_reset.h"
#include "base/host_path.h"
#include "platform/reading_files.h"

namespace {
std::FILE* g_lines = nullptr;
}  // namespace

void Open_Read_File(const char* name, int& status) {
  Close_Read_File();
  status = 1;
  const std::string path = yv::hostFileName(name != nullptr ? name : "");
  if (path.empty()) return;
  // A folder, a FIFO or a device is refused: reading one would wait for ever.
  g_lines = pl::openStreamForReading(path);
  if (g_lines != nullptr) status = 0;
}

void Read_File_Line(char* field, int& status, int& end, int length) {
  if (g_lines == nullptr) {
    status = 1;
    return;
  }
  const int n = length > 0 ? length : 0;
  int used = 0, ch = 0;
  bool any = false;
  while ((ch = std::fgetc(g_lines)) != EOF && ch != '\n') {
    any = true;
    if (ch == '\r') continue;
    if (used < n) field[used++] = static_cast<char>(ch);
  }
  if (used < n) std::memset(field + used, ' ', static_cast<std::size_t>(n - used));
  status = 0;
  end = (ch == EOF && !any) ? 1 : 0;
}

void Close_Read_File() {
  if (g_lines != nullptr) std::fclose(g_lines);
  g_lines = nullptr;
}
// No file stays open past the program (or into the next test).
YV_ENGINE_RELEASE_HOOK(Close_Read_File);

#include <cstdio>
#include <cstring>
#include <string>

#include "base/engine_reset.h"
#include "base/pending.h"
#include "kirn/kirn_files.h"

namespace {
// The line buffer of the one current file (file 0: the program's own text).
std::string g_line;
YV_ENGINE_RESET_HOOK([] { g_line.clear(); });
}  // namespace

void kirn_fopen(const char*, int, int, int& slot) {
  YV_PENDING();
  slot = 0;  // no file table yet
}

void kirn_read_item(char* buffer, int maximum, int& count) {
  YV_PENDING();
  if (buffer && maximum > 0) buffer[0] = '\0';
  count = 0;
}

void kirn_format_text(const char* text, int length, int width) {
  YV_PENDING();
  const std::string t(text ? text : "", text ? std::strlen(text) : 0);
  (void)length;
  if (width > 0 && t.size() < static_cast<std::size_t>(width))
    g_line += std::string(static_cast<std::size_t>(width) - t.size(), ' ');
  g_line += t;
}

void kirn_write_text(char* text, int& fileNumber, int /*lineFeed*/) {
  YV_PENDING();
  if (fileNumber == 0 && text) {
    const std::size_t n = std::min<std::size_t>(g_line.size(), 511);
    std::memcpy(text, g_line.data(), n);
    text[n] = '\0';
  }
  g_line.clear();
}

namespace {
// A number read with the format at the 0-based offset; found 1, or 0 and 0.
template <typename T>
void readNumber(const char* text, int offset, const char* format, T& value, int& found) {
  value = 0;
  found = text && offset >= 0 && offset < static_cast<int>(std::strlen(text)) &&
                  std::sscanf(text + offset, format, &value) == 1
              ? 1
              : 0;
  if (!found) value = 0;
}
}  // namespace

void kirn_read_int(const char* text, int offset, int& value, int& found) {
  YV_PENDING();
  readNumber(text, offset, "%d", value, found);
}

void kirn_read_real(const char* text, int offset, double& value, int& found) {
  YV_PENDING();
  readNumber(text, offset, "%lf", value, found);
}

void Kirn_Close_All_Files() { YV_PENDING(); }

namespace {
int g_rawRead = 0;
YV_ENGINE_RESET_HOOK([] { g_rawRead = 0; });
}  // namespace

void Kirn_Set_Raw_Read(int flag) {
  YV_PENDING();
  g_rawRead = flag;
}

int Kirn_Get_Raw_Read() { return g_rawRead; }

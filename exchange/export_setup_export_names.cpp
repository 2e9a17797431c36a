// The names of a reference block the export must still define, for the
// engine's reference-symbol export.
#include <algorithm>
#include <cstring>

#include "exchange/exchange_names.h"
#include "exchange/export_setup.h"

namespace {

constexpr std::size_t kBufferChars = 256;  // buffers of 257

int copyName(char* buffer, const std::string& text) {
  const std::size_t n = std::min(text.size(), kBufferChars);
  if (buffer) {
    std::memcpy(buffer, text.data(), n);
    buffer[n] = '\0';
  }
  return static_cast<int>(n);
}

}  // namespace

void dxfExportNames(char* first, char* second, int& firstCount, int& secondCount, int index,
                    int& status) {
  std::string name, file;
  int nameLength = 0, fileLength = 0;
  double scale = 1.0;
  wdwg_get_symbol_block(index, name, nameLength, file, fileLength, scale);
  if (index < 0) {
    copyName(first, "");
    copyName(second, "");
    firstCount = secondCount = 0;
    status = 1;
    return;
  }
  firstCount = copyName(first, name);
  secondCount = copyName(second, file);
  status = 0;
}

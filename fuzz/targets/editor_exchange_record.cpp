// An exchange record read from the editor's output or backup file.
#include <cstdio>

#include "editor_exchange/exchange_record.h"
#include "fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string file = yv::fuzz::writeScratchFile("OUTPUT.YEO", data, size);
  std::FILE* f = std::fopen(file.c_str(), "rb");
  if (f == nullptr) return 0;
  yve::ExchangeRecord record;
  yve::read_editor_text(f, record);
  std::fclose(f);
  return 0;
}

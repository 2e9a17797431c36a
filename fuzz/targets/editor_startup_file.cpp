// The editor's start-up file read field by field into its settings.
#include <cstdio>

#include "editor_exchange/startup_record.h"
#include "fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string file = yv::fuzz::writeScratchFile("YVEIN.YEI", data, size);
  std::FILE* f = std::fopen(file.c_str(), "rb");
  if (f == nullptr) return 0;
  yve::FieldReader in(f);
  yve::StartupSettings settings;
  yve::read_startup_record(in, settings);
  std::fclose(f);
  return 0;
}

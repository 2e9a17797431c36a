// A profile (INI) file: every section and key read as text and as a number,
// then one key written, which reads and rewrites the whole file.
#include "fuzz/fuzz_support.h"
#include "platform/profile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string file = yv::fuzz::writeScratchFile("PROFILE.INI", data, size);
  for (const std::string& section : pl::profileSections(file)) {
    for (const std::string& key : pl::profileKeys(file, section)) {
      pl::profileGetString(file, section, key, "");
      pl::profileGetInt(file, section, key, 0);
      pl::profileHasKey(file, section, key);
    }
  }
  pl::profileWrite(file, "fuzz", "key", "value");
  pl::profileWrite(file, "fuzz", std::nullopt, std::nullopt);
  pl::profileSections(file);
  return 0;
}

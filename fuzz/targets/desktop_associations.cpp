// The desktop's association files as one input read three ways: as a globs2
// file, as a mimeapps.list or mimeinfo.cache and as a .desktop file.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/desktop_associations.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  int weight = 0;
  pl::globs2Lookup(text, ".pdf", &weight);
  pl::globs2Lookup(text, "x", nullptr);
  pl::associationsIn(text, "Default Applications", "application/pdf");
  pl::associationsIn(text, "MIME Cache", "text/plain");
  pl::desktopExecIn(text);
  return 0;
}

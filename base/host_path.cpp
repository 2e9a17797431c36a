#include "base/host_path.h"

#include "platform/files.h"

namespace yv {

std::string_view usedFileName(std::string_view name) {
  const std::size_t nul = name.find('\0');
  if (nul != std::string_view::npos) name = name.substr(0, nul);
  const std::size_t end = name.find_last_not_of(' ');
  return end == std::string_view::npos ? std::string_view{} : name.substr(0, end + 1);
}

// Drive letters, backslashes and names spelt in another case are mapped by
// the platform's path translation.
std::string hostFileName(std::string_view name) {
  const std::string_view used = usedFileName(name);
  return used.empty() ? std::string() : pl::nativePath(used);
}

}  // namespace yv

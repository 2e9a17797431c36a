#include "base/host_path.h"

namespace yv {

std::string_view usedFileName(std::string_view name) {
  const std::size_t nul = name.find('\0');
  if (nul != std::string_view::npos) name = name.substr(0, nul);
  const std::size_t end = name.find_last_not_of(' ');
  return end == std::string_view::npos ? std::string_view{} : name.substr(0, end + 1);
}

std::string hostFileName(std::string_view name) { return std::string(usedFileName(name)); }

}  // namespace yv

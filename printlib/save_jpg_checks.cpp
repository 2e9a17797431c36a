#include "printlib/save_jpg_checks.h"

#include <fcntl.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "platform/files.h"

namespace yvdll {

bool canWriteFileName(std::string_view name) {
  if (name.empty()) return false;
  const std::string path = pl::nativePath(name);
  std::error_code ec;
  const auto status = std::filesystem::status(path, ec);
  if (std::filesystem::exists(status)) {
    // An existing file is kept as it is: only whether it may be written.
    return std::filesystem::is_regular_file(status) && ::access(path.c_str(), W_OK) == 0;
  }
  const std::filesystem::path parent = std::filesystem::path(path).parent_path();
  if (!parent.empty() && !std::filesystem::is_directory(parent, ec)) return false;
  // A new name: made and removed again at once, so the folder is known to
  // take it.
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0644);
  if (fd < 0) return false;
  ::close(fd);
  ::unlink(path.c_str());
  return true;
}

}  // namespace yvdll

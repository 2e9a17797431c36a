#include "base/private_work_folder.h"

#include <stdlib.h>
#include <sys/stat.h>

#include <filesystem>
#include <system_error>

#include "platform/private_files.h"

namespace yv {

std::string makePrivateWorkFolder(std::string_view prefix) {
  const std::string root = pl::privateTempDirectory();
  if (root.empty()) return {};
  std::string pattern = root + std::string(prefix) + "XXXXXX";
  // mkdtemp makes the folder with mode 0700 under a name no one else holds.
  if (::mkdtemp(pattern.data()) == nullptr) return {};
  return pattern + "/";
}

void removePrivateWorkFolder(const std::string& folder) {
  const std::string root = pl::privateTempDirectory();
  // Only a folder below the private one: a wrong record never empties
  // another folder of the user's.
  if (root.empty() || folder.size() <= root.size() || folder.compare(0, root.size(), root) != 0 ||
      folder.find("/../") != std::string::npos)
    return;
  std::error_code ec;
  std::filesystem::remove_all(folder, ec);
}

}  // namespace yv

/*
 * Makes the folders a file needs, cutting its path at the last slash or backslash.
 */
#include "database/path_folders.h"

#include <filesystem>
#include <string>
#include <system_error>

#include "base/host_path.h"

void Make_Path_Folders(std::string_view path) {
  const std::string_view used = yv::usedFileName(path);
  const std::size_t separator = used.find_last_of("\\/");
  if (separator == std::string_view::npos || separator == 0) return;
  const std::string folder(used.substr(0, separator));
  // "C:" alone is a drive, not a folder to make.
  if (folder.size() == 2 && folder[1] == ':') return;
  // With an error code passed, a file system failure is ignored here instead of thrown.
  std::error_code ec;
  std::filesystem::create_directories(yv::hostFileName(folder), ec);
}

/*
 * Finds or makes a temporary folder closed to other users, and makes files writable for their
 * owner. Both folder candidates must pass isPrivateFolder before a path is returned.
 */
#include "platform/private_files.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <string>

#include "platform/files.h"

namespace pl {
namespace {

// A real directory (not a link) of this user that nobody else can enter.
bool isPrivateFolder(const std::string& path) {
  struct stat st {};
  if (::lstat(path.c_str(), &st) != 0) return false;
  return S_ISDIR(st.st_mode) && st.st_uid == ::getuid() && (st.st_mode & 077) == 0;
}

std::string withSlash(std::string path) {
  if (path.empty() || path.back() != '/') path += '/';
  return path;
}

}  // namespace

std::string privateTempDirectory() {
  const char* runtime = std::getenv("XDG_RUNTIME_DIR");
  if (runtime != nullptr && *runtime != '\0') {
    // Trailing slashes are removed because lstat on "folder/" would follow a link that lstat on
    // "folder" reports.
    std::string folder(runtime);
    while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
    if (isPrivateFolder(folder)) return withSlash(folder);
  }
  const std::string folder = tempDirectory() + "yv-" + std::to_string(::getuid());
  // An existing folder is no failure here, as the check below decides whether it is used.
  if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) return std::string();
  return isPrivateFolder(folder) ? withSlash(folder) : std::string();
}

bool makeWritable(std::string_view name) {
  const std::string path = nativePath(name);
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return false;
  // Only the owner's write bit is added: mode 0444 becomes 0644.
  return ::chmod(path.c_str(), (st.st_mode & 07777) | S_IWUSR) == 0;
}

}  // namespace pl

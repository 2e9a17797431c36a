#include "base/scratch_files.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <chrono>

#include "base/directories.h"
#include "base/host_path.h"
#include "base/unit_table.h"
#include "platform/files.h"

namespace yv {
namespace {

constexpr int kScratchNumbers = 10000;
constexpr char kScratchStem[] = "YVTMPZ0";
constexpr char kScratchExtension[] = ".TMP";

// A number to start from: the time since the program started, so two runs
// rarely begin at the same name.
int startNumber() {
  static const auto start = std::chrono::steady_clock::now();
  const auto ticks = std::chrono::duration_cast<std::chrono::milliseconds>(
                         std::chrono::steady_clock::now() - start)
                         .count();
  return static_cast<int>(ticks % kScratchNumbers);
}

}  // namespace

std::string scratchFolder() { return hostFileName(writableDir()); }

std::string scratchFileName(const std::string& folder, int n) {
  std::string name = folder;
  if (!name.empty() && name.back() != '/') name += '/';
  return name + kScratchStem + std::to_string(n) + kScratchExtension;
}

bool isScratchFileName(const std::string& name) {
  const std::size_t stem = sizeof kScratchStem - 1, ext = sizeof kScratchExtension - 1;
  if (name.size() < stem + ext + 1 || name.size() > stem + ext + 4) return false;
  for (std::size_t i = 0; i < stem; ++i)
    if (std::toupper(static_cast<unsigned char>(name[i])) != kScratchStem[i]) return false;
  for (std::size_t i = 0; i < ext; ++i)
    if (std::toupper(static_cast<unsigned char>(name[name.size() - ext + i])) !=
        kScratchExtension[i])
      return false;
  for (std::size_t i = stem; i < name.size() - ext; ++i)
    if (!std::isdigit(static_cast<unsigned char>(name[i]))) return false;
  return true;
}

int createScratchFile(std::string& hostPath) {
  const std::string folder = scratchFolder();
  const int t = startNumber();
  for (int k = 0; k < kScratchNumbers; ++k) {
    const std::string name = scratchFileName(folder, (t + k) % kScratchNumbers);
    const int fd = ::open(name.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0) {
      if (errno == EEXIST) continue;
      return -1;
    }
    if (!pl::lockOpenFile(fd, true)) {
      ::close(fd);
      ::unlink(name.c_str());
      continue;
    }
    hostPath = name;
    return fd;
  }
  return -1;
}

}  // namespace yv

std::FILE* Open_Scratch_File() {
  std::string name;
  const int fd = yv::createScratchFile(name);
  if (fd < 0) return nullptr;
  std::FILE* f = ::fdopen(fd, "w+b");
  if (!f) {
    ::close(fd);
    ::unlink(name.c_str());
  }
  return f;
}

void Delete_Scratch_Files() {
  const std::string folder = yv::scratchFolder();
  DIR* d = ::opendir(folder.c_str());
  if (!d) return;
  while (const dirent* e = ::readdir(d)) {
    const std::string name = e->d_name;
    if (!yv::isScratchFileName(name)) continue;
    const std::string path = folder + (folder.empty() || folder.back() == '/' ? "" : "/") + name;
    const int fd = ::open(path.c_str(), O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) continue;
    struct stat st {};
    // Only plain files of ours that no running process holds locked.
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_uid == ::getuid() &&
        pl::lockOpenFile(fd, true)) {
      ::unlink(path.c_str());
    }
    ::close(fd);
  }
  ::closedir(d);
}

#include "base/safe_replace.h"

#include <dirent.h>
#include <fcntl.h>
#include <limits.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>

#include "base/write_faults.h"
#include "platform/files.h"

namespace yv {

namespace {

constexpr int kLinkHops = 40;  // as the kernel allows
constexpr char kTempTail[] = ".XXXXXX";
constexpr std::size_t kTempRandomChars = sizeof kTempTail - 2;

std::string folderOf(const std::string& path) {
  const auto slash = path.find_last_of('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

std::string nameOf(const std::string& path) {
  const auto slash = path.find_last_of('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

void syncFolder(const std::string& path) {
  const int fd = ::open(folderOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);  // the rename is done: a late failure here changes nothing
  ::close(fd);
}

// A private copy this process holds: its descriptor keeps the lock, and the
// attributes of the file it replaces wait for the commit (a read-only mode
// set earlier would keep the save itself from writing the copy).
struct Held_Temp {
  int fd = -1;
  bool replaces = false;
  struct stat target {};
};
std::map<std::string, Held_Temp>& heldTemps() {
  static std::map<std::string, Held_Temp> held;
  return held;
}

void releaseTemp(const std::string& temp) {
  auto& held = heldTemps();
  if (const auto it = held.find(temp); it != held.end()) {
    ::close(it->second.fd);
    held.erase(it);
  }
}

mode_t creationMode() {
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return 0666 & ~mask;
}

// The replaced file's owner and group where this user may give them, then
// its mode (after the owner, which may clear set-id bits).
void takeOverAttributes(const Held_Temp& h) {
  if (!h.replaces) {
    ::fchmod(h.fd, creationMode());
    return;
  }
  if (::fchown(h.fd, h.target.st_uid, h.target.st_gid) != 0)
    (void)::fchown(h.fd, static_cast<uid_t>(-1), h.target.st_gid);
  ::fchmod(h.fd, h.target.st_mode & 07777);
}

// True for a name that makeSiblingTemp gave for a file named base.
bool isTempNameOf(const std::string& name, const std::string& base) {
  const std::string stem = "." + base + ".";
  if (name.size() != stem.size() + kTempRandomChars || name.compare(0, stem.size(), stem) != 0)
    return false;
  for (std::size_t i = stem.size(); i < name.size(); ++i) {
    const char c = name[i];
    const bool alnum = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
    if (!alnum) return false;
  }
  return true;
}

}  // namespace

std::string replaceTargetOf(const std::string& hostPath) {
  std::string path = hostPath;
  for (int hop = 0; hop < kLinkHops; ++hop) {
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return path;
    char link[PATH_MAX];
    const ssize_t n = ::readlink(path.c_str(), link, sizeof link - 1);
    if (n <= 0) return path;
    const std::string to(link, static_cast<std::size_t>(n));
    path = to[0] == '/' ? to : folderOf(path) + "/" + to;
  }
  return path;
}

int plainFileCheck(const std::string& hostPath) {
  struct stat st {};
  if (::stat(hostPath.c_str(), &st) != 0) return 0;
  if (S_ISDIR(st.st_mode)) return EISDIR;
  return S_ISREG(st.st_mode) ? 0 : EINVAL;
}

std::string makeSiblingTemp(const std::string& target, int& error) {
  error = 0;
  std::string tmpl = folderOf(target) + "/." + nameOf(target) + kTempTail;
  const int fd = ::mkostemp(tmpl.data(), O_CLOEXEC);
  if (fd < 0) {
    error = errno;
    return {};
  }
  Held_Temp h;
  h.fd = fd;
  h.replaces = ::stat(target.c_str(), &h.target) == 0;
  pl::lockOpenFile(fd, true);
  heldTemps()[tmpl] = h;
  return tmpl;
}

std::string makeSiblingTemp(const std::string& target) {
  int error = 0;
  return makeSiblingTemp(target, error);
}

int copyFileContent(const std::string& from, const std::string& to) {
  const int in = ::open(from.c_str(), O_RDONLY | O_CLOEXEC);
  if (in < 0) return errno;
  const int out = ::open(to.c_str(), O_WRONLY | O_TRUNC | O_CREAT | O_CLOEXEC, 0600);
  if (out < 0) {
    const int error = errno;
    ::close(in);
    return error;
  }
  char buf[65536];
  int error = 0;
  while (error == 0) {
    const ssize_t n = ::read(in, buf, sizeof buf);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) error = errno;
    if (n <= 0) break;
    for (ssize_t done = 0; error == 0 && done < n;) {
      if ((error = writePointFault()) != 0) break;
      const ssize_t w = ::write(out, buf + done, static_cast<std::size_t>(n - done));
      if (w < 0 && errno == EINTR) continue;
      if (w < 0) error = errno;
      if (w == 0) error = EIO;
      if (w > 0) done += w;
    }
  }
  ::close(in);
  const int closeFault = writePointFault();
  if (::close(out) != 0 && error == 0) error = errno;
  if (error == 0) error = closeFault;
  return error;
}

int commitReplace(const std::string& temp, const std::string& target) {
  auto& held = heldTemps();
  const auto it = held.find(temp);
  int error = 0;
  if (it != held.end()) { takeOverAttributes(it->second); }
  const int fd = ::open(temp.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) error = errno;
  if (error == 0) error = writePointFault();
  if (error == 0 && ::fsync(fd) != 0) error = errno;
  if (fd >= 0 && ::close(fd) != 0 && error == 0) error = errno;
  if (error == 0) error = writePointFault();
  if (error == 0 && ::rename(temp.c_str(), target.c_str()) != 0) error = errno;
  if (error != 0) {
    ::unlink(temp.c_str());
    releaseTemp(temp);
    return error;
  }
  releaseTemp(temp);
  syncFolder(target);
  return 0;
}

void discardTemp(const std::string& temp) {
  if (temp.empty()) return;
  ::unlink(temp.c_str());
  releaseTemp(temp);
}

int sweepSiblingTemps(const std::string& target) {
  const std::string folder = folderOf(target), base = nameOf(target);
  DIR* d = ::opendir(folder.c_str());
  if (!d) return 0;
  int heldElsewhere = 0;
  while (const dirent* e = ::readdir(d)) {
    const std::string name = e->d_name;
    if (!isTempNameOf(name, base)) continue;
    const std::string path = folder + "/" + name;
    if (heldTemps().count(path) != 0) continue;  // one of this process's saves
    const int fd = ::open(path.c_str(), O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) continue;
    struct stat st {};
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode)) {
      if (pl::lockOpenFile(fd, true))
        ::unlink(path.c_str());
      else
        ++heldElsewhere;
    }
    ::close(fd);
  }
  ::closedir(d);
  return heldElsewhere;
}

bool ReplaceLock::take(const std::string& hostPath) {
  release();
  for (int attempt = 0; attempt < 8; ++attempt) {
    // A file this user may only read can still be replaced (its folder
    // permitting): it is held with a shared lock, which a writer's lock
    // still refuses.
    bool exclusive = true;
    int fd = ::open(hostPath.c_str(), O_RDWR | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0 && (errno == EACCES || errno == EROFS)) {
      exclusive = false;
      fd = ::open(hostPath.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    }
    if (fd < 0) return false;
    struct stat held {
    }, named{};
    if (::fstat(fd, &held) != 0 || !S_ISREG(held.st_mode) || !pl::lockOpenFile(fd, exclusive)) {
      ::close(fd);
      return false;
    }
    if (::stat(hostPath.c_str(), &named) == 0 && held.st_dev == named.st_dev &&
        held.st_ino == named.st_ino) {
      fd_ = fd;
      path_ = hostPath;
      return true;
    }
    ::close(fd);  // replaced meanwhile: lock the file that the path names now
  }
  return false;
}

void ReplaceLock::release() {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
  path_.clear();
}

}  // namespace yv

#include "platform/replace_files.h"

#include <dirent.h>
#include <fcntl.h>
#include <limits.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>

#include "platform/files.h"
#include "platform/write_faults.h"

namespace pl {

namespace {

constexpr int kLinkHops = 40;  // as the kernel allows
// A private copy of NAME is ".NAME.~yv" and six random letters or digits:
// a name no other program gives, so a sweep of a folder removes only ours.
constexpr char kTempMark[] = ".~yv";
constexpr char kTempTail[] = ".~yvXXXXXX";
constexpr std::size_t kTempRandomChars = 6;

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

bool randomTail(const std::string& name, std::size_t from) {
  if (name.size() != from + kTempRandomChars) return false;
  for (std::size_t i = from; i < name.size(); ++i) {
    const char c = name[i];
    const bool alnum = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
    if (!alnum) return false;
  }
  return true;
}

// True for a name that makeSiblingTemp gave for a file named base.
bool isTempNameOf(const std::string& name, const std::string& base) {
  const std::string stem = "." + base + kTempMark;
  return name.compare(0, stem.size(), stem) == 0 && randomTail(name, stem.size());
}

// True for a name that makeSiblingTemp gave for any file.
bool isTempName(const std::string& name) {
  const std::size_t mark = name.rfind(kTempMark);
  return name.size() > 1 && name[0] == '.' && mark != std::string::npos && mark > 1 &&
         randomTail(name, mark + sizeof kTempMark - 1);
}

// Removes the copy at path when no process holds it: 1 removed, 0 held by
// a running save, -1 not a copy that can be looked at.
int removeIfStale(const std::string& path) {
  if (heldTemps().count(path) != 0) return 0;  // one of this process's saves
  const int fd = ::open(path.c_str(), O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return -1;
  int result = -1;
  struct stat st {};
  if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode)) {
    result = lockOpenFile(fd, true) ? 1 : 0;
    if (result == 1) ::unlink(path.c_str());
  }
  ::close(fd);
  return result;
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
  for (int attempt = 0; attempt < 8; ++attempt) {
    std::string tmpl = folderOf(target) + "/." + nameOf(target) + kTempTail;
    const int fd = ::mkostemp(tmpl.data(), O_CLOEXEC);
    if (fd < 0) {
      error = errno;
      return {};
    }
    Held_Temp h;
    h.fd = fd;
    h.replaces = ::stat(target.c_str(), &h.target) == 0;
    lockOpenFile(fd, true);
    // A sweep of another process could have taken the new copy for a stale
    // one in the moment before it was locked: the copy is then made anew.
    struct stat held {
    }, named{};
    if (::fstat(fd, &held) == 0 && ::stat(tmpl.c_str(), &named) == 0 &&
        held.st_ino == named.st_ino && held.st_dev == named.st_dev) {
      heldTemps()[tmpl] = h;
      return tmpl;
    }
    ::close(fd);
  }
  error = EAGAIN;
  return {};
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
    if (isTempNameOf(name, base) && removeIfStale(folder + "/" + name) == 0) ++heldElsewhere;
  }
  ::closedir(d);
  return heldElsewhere;
}

int sweepStaleCopies(std::string_view folderName) {
  const std::string folder = nativePath(folderName);
  DIR* d = ::opendir(folder.c_str());
  if (!d) return 0;
  int removed = 0;
  while (const dirent* e = ::readdir(d)) {
    const std::string name = e->d_name;
    if (isTempName(name) && removeIfStale(folder + "/" + name) == 1) ++removed;
  }
  ::closedir(d);
  return removed;
}

std::string writeFailureText(int error) {
  if (error == ENOSPC || error == EDQUOT) return "The disk is full";
  return std::strerror(error);
}

int replaceCheck(const std::string& target) {
  if (const int reason = plainFileCheck(target); reason != 0) return reason;
  // A file whose mode lets nobody write it (or that this user may not
  // write) is kept as it is, as a write in place would have left it.
  struct stat st {};
  if (::stat(target.c_str(), &st) == 0 &&
      ((st.st_mode & 0222) == 0 || ::access(target.c_str(), W_OK) != 0))
    return EACCES;
  return 0;
}

int ReplacingFile::open(std::string_view name) {
  discard();
  error_ = 0;
  target_ = replaceTargetOf(nativePath(name));
  if (const int reason = replaceCheck(target_); reason != 0) return reason;
  int error = 0;
  temp_ = makeSiblingTemp(target_, error);
  if (temp_.empty()) return error;
  file_ = std::fopen(temp_.c_str(), "wb");
  if (file_ == nullptr) {
    error = errno;
    discard();
    return error;
  }
  return 0;
}

void ReplacingFile::write(const void* data, std::size_t size) {
  if (error_ != 0 || size == 0) return;
  if (file_ == nullptr) {
    error_ = EBADF;
    return;
  }
  if ((error_ = writePointFault()) != 0) return;
  errno = 0;
  if (std::fwrite(data, 1, size, file_) != size) error_ = errno != 0 ? errno : EIO;
}

int ReplacingFile::commit() {
  if (temp_.empty()) return error_ != 0 ? error_ : EBADF;
  int error = error_;
  if (error == 0) error = writePointFault();
  errno = 0;
  if (error == 0 && std::fflush(file_) != 0) error = errno != 0 ? errno : EIO;
  if (error == 0 && std::ferror(file_) != 0) error = EIO;  // a writer's own stream write
  if (std::fclose(file_) != 0 && error == 0) error = errno != 0 ? errno : EIO;
  file_ = nullptr;
  if (error == 0)
    error = commitReplace(temp_, target_);  // a failure removes the copy
  else
    discardTemp(temp_);
  temp_.clear();
  return error;
}

void ReplacingFile::discard() {
  if (file_ != nullptr) std::fclose(file_);
  file_ = nullptr;
  if (!temp_.empty()) discardTemp(temp_);
  temp_.clear();
}

int replaceFileContent(std::string_view name, std::string_view bytes) {
  ReplacingFile file;
  if (const int error = file.open(name); error != 0) return error;
  file.write(bytes);
  return file.commit();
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
    if (::fstat(fd, &held) != 0 || !S_ISREG(held.st_mode) || !lockOpenFile(fd, exclusive)) {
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

}  // namespace pl

/*
 * Gives file services that accept both DOS-style names with drive letters and Linux paths.
 * nativePath is the common gate: it turns backslashes, puts the drive's root in front and lets
 * resolveCase match the spelling to what is on disk, after which the functions call the system
 * with the result. driveForm goes the other way. Two pieces of state are shared by all callers,
 * the drive roots and the cached folder listings, each behind its own mutex. FileLock and copyFile
 * build on the same path handling.
 */
#include "platform/files.h"

#include <dirent.h>
#include <fcntl.h>
#include <strings.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "platform/replace_files.h"

namespace pl {
namespace {

// A function-local static is built at its first use, so this also works when called while other
// units' globals are still being initialised.
std::mutex& rootsMutex() {
  static std::mutex m;
  return m;
}

// Roots set by setDriveRoot; an empty text means "not set here".
std::array<std::string, 26>& explicitRoots() {
  static std::array<std::string, 26> roots;
  return roots;
}

// Gives 0 to 25 for either case, so 'c' and 'C' are both 2, and -1 for anything else. Callers must
// test for -1 before indexing the roots.
int driveIndex(char letter) {
  const int c = std::toupper(static_cast<unsigned char>(letter));
  return (c >= 'A' && c <= 'Z') ? c - 'A' : -1;
}

// Root of a drive from setDriveRoot or PL_DRIVE_<L>; empty when none.
std::string ownRoot(int index) {
  {
    std::lock_guard<std::mutex> lock(rootsMutex());
    if (!explicitRoots()[static_cast<std::size_t>(index)].empty()) {
      return explicitRoots()[static_cast<std::size_t>(index)];
    }
  }
  // The environment is consulted at each call and not cached, and only after the lock is released.
  std::string var = "PL_DRIVE_";
  var += static_cast<char>('A' + index);
  const char* value = std::getenv(var.c_str());
  return value != nullptr ? std::string(value) : std::string();
}

// A lone "/" stays, since cutting it would turn the root into an empty, relative path.
std::string withoutTrailingSlash(std::string path) {
  while (path.size() > 1 && path.back() == '/') path.pop_back();
  return path;
}

// Does not follow links, so a symbolic link whose target is gone still counts as an existing name.
bool lstatOk(const std::string& path) {
  struct stat st {};
  return ::lstat(path.c_str(), &st) == 0;
}

// The entries of the folders looked through without regard to case,
// kept while the folder stays as it was (its modification time and inode):
// a path of a deep folder spelt in other capitals is resolved for every
// file opened in it, and reading a large folder such as /tmp again each
// time costs more than the file itself.
struct Listed_Folder {
  struct timespec changed {};
  ino_t inode = 0;
  std::vector<std::string> names;
};
// A full cache is emptied as a whole; there is no ordering by last use.
constexpr std::size_t kMostListedFolders = 64;

std::mutex& listingsMutex() {
  static std::mutex m;
  return m;
}
std::map<std::string, Listed_Folder>& listings() {
  static std::map<std::string, Listed_Folder> folders;
  return folders;
}

// The old names are dropped only once the folder has opened. The caller must hold the listings
// mutex when the folder belongs to the shared map.
bool readFolder(const std::string& dir, Listed_Folder& folder) {
  DIR* d = ::opendir(dir.c_str());
  if (d == nullptr) return false;
  folder.names.clear();
  while (dirent* e = ::readdir(d)) folder.names.emplace_back(e->d_name);
  ::closedir(d);
  return true;
}

// If several entries differ only in case, the first in the folder's own order is taken.
std::optional<std::string> nameIn(const Listed_Folder& folder, const std::string& name) {
  for (const std::string& n : folder.names)
    if (::strcasecmp(n.c_str(), name.c_str()) == 0) return n;
  return std::nullopt;
}

// Finds a directory entry of dir equal to name without regard to case. A
// name the kept listing lacks, or that is gone, is looked for in a fresh
// one: a folder changed within its clock's tick keeps its time.
std::optional<std::string> findNoCase(const std::string& given, const std::string& name) {
  const std::string dir = given.empty() ? "." : given;
  struct stat st {};
  if (::stat(dir.c_str(), &st) != 0) return std::nullopt;
  std::lock_guard<std::mutex> lock(listingsMutex());
  auto& all = listings();
  auto at = all.find(dir);
  const bool same = at != all.end() && at->second.inode == st.st_ino &&
                    at->second.changed.tv_sec == st.st_mtim.tv_sec &&
                    at->second.changed.tv_nsec == st.st_mtim.tv_nsec;
  if (same) {
    const auto found = nameIn(at->second, name);
    // The listing may be older than the last change, so a hit is confirmed on disk; if the entry
    // is gone, control falls through to a fresh read.
    if (found && lstatOk(withoutTrailingSlash(dir) + "/" + *found)) return found;
  }
  if (at == all.end()) {
    if (all.size() >= kMostListedFolders) all.clear();
    at = all.emplace(dir, Listed_Folder{}).first;
  }
  Listed_Folder& folder = at->second;
  if (!readFolder(dir, folder)) {
    // Without this an entry with no valid listing would stay in the map.
    all.erase(at);
    return std::nullopt;
  }
  // This time was taken before the folder was read. A change made during the read therefore shows
  // as a newer time at the next call and causes another read.
  folder.changed = st.st_mtim;
  folder.inode = st.st_ino;
  return nameIn(folder, name);
}

// Resolves each component of a slash path: exact spelling first, then an
// existing entry spelt differently; from the first missing component on the
// given spelling is kept.
std::string resolveCase(const std::string& path) {
  if (path.empty()) return path;
  const bool absolute = path.front() == '/';
  const bool trailing = path.size() > 1 && path.back() == '/';
  std::string result = absolute ? "/" : "";
  bool resolving = true;
  std::size_t pos = 0;
  while (pos <= path.size()) {
    std::size_t next = path.find('/', pos);
    if (next == std::string::npos) next = path.size();
    std::string comp = path.substr(pos, next - pos);
    pos = next + 1;
    // Doubled slashes give empty components and vanish here, as does the one before an absolute
    // path's first component.
    if (comp.empty()) continue;
    std::string candidate = result + comp;
    // The exact spelling is tried first, so a folder is searched only when that fails.
    if (resolving && comp != "." && comp != ".." && !lstatOk(candidate)) {
      const std::string dir = result.empty() ? "." : withoutTrailingSlash(result);
      if (auto other = findNoCase(dir, comp)) {
        candidate = result + *other;
      } else {
        // Nothing can exist below a missing component, so the rest is appended without asking the
        // disk.
        resolving = false;
      }
    }
    result = candidate + "/";
  }
  // Each component was added with a slash after it; the last is removed unless the caller wrote
  // one. The root "/" is kept.
  if (!trailing && result.size() > 1) result.pop_back();
  return result;
}

std::int64_t toTimeSeconds(const struct statx_timestamp& t) { return t.tv_sec; }

}  // namespace

void setDriveRoot(char letter, const std::string& root) {
  const int i = driveIndex(letter);
  if (i < 0) return;
  std::lock_guard<std::mutex> lock(rootsMutex());
  // Storing an empty root hands the drive back to its environment variable.
  explicitRoots()[static_cast<std::size_t>(i)] = root;
}

std::string driveRoot(char letter) {
  const int i = driveIndex(letter);
  if (i < 0) return "/";
  std::string root = ownRoot(i);
  return root.empty() ? std::string("/") : root;
}

bool driveExists(char letter) {
  const int i = driveIndex(letter);
  if (i < 0) return false;
  // Drive C exists even without a root, because driveRoot then gives "/".
  return i == 'C' - 'A' || !ownRoot(i).empty();
}

bool hasDriveLetter(std::string_view name) {
  return name.size() >= 2 && std::isalpha(static_cast<unsigned char>(name[0])) && name[1] == ':';
}

std::string nativePath(std::string_view name) {
  std::string path(name);
  std::replace(path.begin(), path.end(), '\\', '/');
  if (hasDriveLetter(path)) {
    std::string root = withoutTrailingSlash(driveRoot(path[0]));
    std::string rest = path.substr(2);
    // "C:FILE" and "C:\FILE" thus name the same file: a drive has no current folder of its own
    // here. With root "/srv/c", "C:\DWG\A.DXF" becomes "/srv/c/DWG/A.DXF".
    if (!rest.empty() && rest.front() == '/') rest.erase(0, 1);
    path = (root == "/" ? std::string("/") : root + "/") + rest;
  } else if (!path.empty() && path.front() == '/' && !name.empty() && name.front() == '\\') {
    // "\DIR\FILE": the root of the current drive.
    std::string root = withoutTrailingSlash(driveRoot('C'));
    // The path already begins with a slash, so a root of "/" adds nothing. Only a name written
    // with a leading backslash comes here; "/tmp" stays a Linux path.
    path = (root == "/" ? std::string() : root) + path;
  }
  return resolveCase(path);
}

// The drive with the longest fitting root wins. With C at "/" and D at "/srv/d", "/srv/d/A.DXF"
// fits both and becomes "D:\A.DXF". A path under no drive's root comes back with its slashes.
std::string driveForm(std::string_view linuxPath) {
  std::string path(linuxPath);
  if (path.empty()) return path;
  std::replace(path.begin(), path.end(), '\\', '/');
  if (hasDriveLetter(path)) {
    std::replace(path.begin(), path.end(), '/', '\\');
    return path;
  }
  // currentDirectory ends in a slash, so the two can be joined directly.
  if (path.front() != '/') path = currentDirectory() + path;
  int best = -1;
  std::size_t bestLength = 0;
  for (int i = 0; i < 26; ++i) {
    std::string root = ownRoot(i);
    if (root.empty()) {
      if (i != 'C' - 'A') continue;
      root = "/";
    }
    root = withoutTrailingSlash(root);
    // The character after the root must be a slash; otherwise "/srv/data" would pass as lying in
    // "/srv/d".
    const bool fits = root == "/" || path == root ||
                      (path.compare(0, root.size(), root) == 0 && path.size() > root.size() &&
                       path[root.size()] == '/');
    if (fits && (best < 0 || root.size() > bestLength)) {
      best = i;
      // The root "/" counts as length 0, so any longer root beats it and the path keeps its
      // leading slash. On equal lengths the earlier letter stays.
      bestLength = root == "/" ? 0 : root.size();
    }
  }
  if (best < 0) return path;
  std::string rest = path.substr(bestLength);
  // A path equal to the root leaves nothing over and must still give "D:\".
  if (rest.empty() || rest.front() != '/') rest.insert(rest.begin(), '/');
  std::replace(rest.begin(), rest.end(), '/', '\\');
  std::string result(1, static_cast<char>('A' + best));
  result += ':';
  return result + rest;
}

bool exists(std::string_view name) {
  struct stat st {};
  return ::stat(nativePath(name).c_str(), &st) == 0;
}

bool isFile(std::string_view name) {
  struct stat st {};
  return ::stat(nativePath(name).c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

bool isDirectory(std::string_view name) {
  struct stat st {};
  return ::stat(nativePath(name).c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

std::optional<FileInfo> fileInfo(std::string_view name) {
  struct statx sx {};
  const std::string path = nativePath(name);
  if (::statx(AT_FDCWD, path.c_str(), 0, STATX_BASIC_STATS | STATX_BTIME, &sx) != 0) {
    return std::nullopt;
  }
  FileInfo info;
  info.isDirectory = S_ISDIR(sx.stx_mode);
  info.isRegular = S_ISREG(sx.stx_mode);
  info.size = sx.stx_size;
  info.mode = sx.stx_mode;
  info.times.accessSeconds = toTimeSeconds(sx.stx_atime);
  info.times.accessNanos = sx.stx_atime.tv_nsec;
  info.times.writeSeconds = toTimeSeconds(sx.stx_mtime);
  info.times.writeNanos = sx.stx_mtime.tv_nsec;
  info.times.changeSeconds = toTimeSeconds(sx.stx_ctime);
  info.times.changeNanos = sx.stx_ctime.tv_nsec;
  // Not every file system records a creation time; the change time then stands in for it.
  if ((sx.stx_mask & STATX_BTIME) != 0) {
    info.times.creationSeconds = toTimeSeconds(sx.stx_btime);
    info.times.creationNanos = sx.stx_btime.tv_nsec;
  } else {
    info.times.creationSeconds = info.times.changeSeconds;
    info.times.creationNanos = info.times.changeNanos;
  }
  return info;
}

std::string currentDirectory() {
  std::error_code ec;
  std::string dir = std::filesystem::current_path(ec).string();
  // The result ends in a slash, and is "/" if the current folder cannot be determined.
  if (dir.empty() || dir.back() != '/') dir += '/';
  return dir;
}

bool setCurrentDirectory(std::string_view name) {
  const std::string path = nativePath(name);
  return !path.empty() && ::chdir(path.c_str()) == 0;
}

bool makeDirectory(std::string_view name) {
  const std::string path = withoutTrailingSlash(nativePath(name));
  if (::mkdir(path.c_str(), 0777) == 0) return true;
  // errno has to be read before isDirectory, whose own system calls may change it. An existing
  // folder counts as success, an existing file of that name does not.
  return errno == EEXIST && isDirectory(path);
}

bool makeDirectories(std::string_view name) {
  const std::string path = withoutTrailingSlash(nativePath(name));
  std::error_code ec;
  std::filesystem::create_directories(path, ec);
  // Judged by the outcome, so folders that were already there also give true.
  return isDirectory(path);
}

bool removeDirectory(std::string_view name) {
  return ::rmdir(withoutTrailingSlash(nativePath(name)).c_str()) == 0;
}

bool removeFile(std::string_view name) { return ::unlink(nativePath(name).c_str()) == 0; }

bool renameFile(std::string_view from, std::string_view to) {
  // An existing target is replaced without asking, and a rename across file systems fails.
  return ::rename(nativePath(from).c_str(), nativePath(to).c_str()) == 0;
}

bool copyFile(std::string_view from, std::string_view to, bool replace) {
  const std::string source = nativePath(from);
  if (!isFile(source)) return false;
  // The copy is written beside the file and renamed over it once complete,
  // so a failed copy leaves an existing file as it was (with its mode,
  // group and symbolic link) and no part of a new one.
  const std::string target = replaceTargetOf(nativePath(to));
  const bool existed = exists(target);
  // From here each step runs only while error is 0, so the first failure is the one reported.
  int error = existed && !replace ? EEXIST : replaceCheck(target);
  std::string temp;
  if (error == 0) temp = makeSiblingTemp(target, error);
  if (error == 0) error = copyFileContent(source, temp);
  if (error == 0) error = commitReplace(temp, target);
  if (error != 0) {
    discardTemp(temp);
    // Set after the clean-up, which could otherwise overwrite the code the caller reads.
    errno = error;
    return false;
  }
  struct stat st {};
  // Only a new file takes the source's permission bits; a replaced one keeps its own.
  if (!existed && ::stat(source.c_str(), &st) == 0) ::chmod(target.c_str(), st.st_mode & 07777);
  return true;
}

std::string tempDirectory() {
  const char* dir = std::getenv("TMPDIR");
  std::string result = (dir != nullptr && *dir != '\0') ? dir : "/tmp";
  if (result.back() != '/') result += '/';
  return result;
}

std::string makeTempFile(std::string_view folder, std::string_view prefix, int* errorCode) {
  std::string dir = withoutTrailingSlash(nativePath(folder));
  if (dir.empty()) dir = ".";
  const std::string pre(prefix.substr(0, std::min<std::size_t>(3, prefix.size())));
  static unsigned counter = 0;
  // Process id and counter spread the starting numbers, so that callers seldom begin at a name
  // already taken.
  unsigned start = (static_cast<unsigned>(::getpid()) * 2654435761u + counter++) & 0xFFFFu;
  for (unsigned k = 0; k < 0x10000u; ++k) {
    // Zero is never used as a number; 1 takes its place. The prefix "draw" with 0x1A2B gives
    // "dra1A2B.TMP".
    const unsigned unique = ((start + k) & 0xFFFFu) == 0 ? 1 : ((start + k) & 0xFFFFu);
    char number[8];
    std::snprintf(number, sizeof number, "%X", unique);
    const std::string path = dir + "/" + pre + number + ".TMP";
    // O_EXCL makes the test and the creation one step, so two processes cannot both get the same
    // name. The empty file stays behind to hold it.
    const int fd = ::open(path.c_str(), O_CREAT | O_EXCL | O_WRONLY, 0666);
    if (fd >= 0) {
      ::close(fd);
      if (errorCode != nullptr) *errorCode = 0;
      return path;
    }
    // Only a taken name is worth another try; a missing folder, say, would fail for every number.
    if (errno != EEXIST) {
      if (errorCode != nullptr) *errorCode = errno;
      return std::string();
    }
  }
  if (errorCode != nullptr) *errorCode = EEXIST;
  return std::string();
}

namespace {
bool globNoCase(const char* p, const char* n) {
  for (; *p != '\0'; ++p, ++n) {
    if (*p == '*') {
      while (p[1] == '*') ++p;
      if (p[1] == '\0') return true;
      // Tries the rest of the pattern at each later position: "*A.DXF" fails at the first letter
      // of "AA.DXF" and fits at the second.
      for (const char* rest = n; *rest != '\0'; ++rest) {
        if (globNoCase(p + 1, rest)) return true;
      }
      return globNoCase(p + 1, n + std::char_traits<char>::length(n));
    }
    if (*n == '\0') return false;
    if (*p != '?' && std::tolower(static_cast<unsigned char>(*p)) !=
                         std::tolower(static_cast<unsigned char>(*n))) {
      return false;
    }
  }
  return *n == '\0';
}
}  // namespace

bool matchesPattern(std::string_view name, std::string_view pattern) {
  const std::string n(name), p(pattern);
  // As in DOS, "*.*" also takes names without a dot.
  if (p == "*.*" || p == "*") return true;
  if (globNoCase(p.c_str(), n.c_str())) return true;
  // For the same reason "README.*" matches plain "README": the ending is cut off and the rest
  // compared again.
  if (p.size() >= 2 && p.compare(p.size() - 2, 2, ".*") == 0 && n.find('.') == std::string::npos) {
    return globNoCase(p.substr(0, p.size() - 2).c_str(), n.c_str());
  }
  return false;
}

std::vector<DirEntry> listDirectory(std::string_view folder, std::string_view pattern,
                                    bool includeDots) {
  std::vector<DirEntry> entries;
  std::string dir =
      withoutTrailingSlash(nativePath(folder.empty() ? std::string_view(".") : folder));
  DIR* d = ::opendir(dir.c_str());
  // A folder that cannot be opened looks the same to the caller as one without matches.
  if (d == nullptr) return entries;
  while (dirent* e = ::readdir(d)) {
    const std::string name = e->d_name;
    const bool dot = name == "." || name == "..";
    if (dot && !includeDots) continue;
    if (!matchesPattern(name, pattern)) continue;
    DirEntry entry;
    entry.name = name;
    // An entry whose details cannot be read, such as a link to nothing, is still listed, with
    // default information.
    if (auto info = fileInfo(dir + "/" + name)) entry.info = *info;
    entries.push_back(std::move(entry));
  }
  ::closedir(d);
  // Folder order is arbitrary, so the names are sorted by byte value: capitals come before small
  // letters.
  std::sort(entries.begin(), entries.end(),
            [](const DirEntry& a, const DirEntry& b) { return a.name < b.name; });
  return entries;
}

std::optional<DiskSpace> diskSpace(std::string_view name) {
  struct statvfs vfs {};
  if (::statvfs(nativePath(name).c_str(), &vfs) != 0) return std::nullopt;
  DiskSpace space;
  space.totalBytes = static_cast<std::uint64_t>(vfs.f_blocks) * vfs.f_frsize;
  // f_bavail leaves out the blocks reserved for the superuser. Widening before the multiplication
  // keeps large disks from overflowing.
  space.freeBytes = static_cast<std::uint64_t>(vfs.f_bavail) * vfs.f_frsize;
  return space;
}

namespace {
bool lockWholeFile(int fd, bool exclusive, bool wait) {
  // The zeroed structure matters: open file description locks require l_pid to be 0.
  struct flock fl {};
  fl.l_type = exclusive ? F_WRLCK : F_RDLCK;
  fl.l_whence = SEEK_SET;
  fl.l_start = 0;
  // Length 0 reaches to the end of the file however far it grows.
  fl.l_len = 0;
  int rc;
  // These locks belong to the open file description and not to the process, so two separate opens
  // in one program also exclude each other. A signal during the wait only repeats the call.
  do rc = ::fcntl(fd, wait ? F_OFD_SETLKW : F_OFD_SETLK, &fl);
  while (rc != 0 && errno == EINTR);
  return rc == 0;
}
}  // namespace

// Never waits: false can mean that another holder has the lock. An exclusive lock needs a
// descriptor open for writing.
bool lockOpenFile(int fd, bool exclusive) { return lockWholeFile(fd, exclusive, false); }

FileLock::~FileLock() { unlock(); }

// The source is left with -1, so that only one of the two objects closes the descriptor.
FileLock::FileLock(FileLock&& other) noexcept : fd_(other.fd_) { other.fd_ = -1; }

FileLock& FileLock::operator=(FileLock&& other) noexcept {
  // Without this test a self-assignment would release the lock and lose it.
  if (this != &other) {
    unlock();
    fd_ = other.fd_;
    other.fd_ = -1;
  }
  return *this;
}

bool FileLock::lock(std::string_view name, bool exclusive, bool wait) {
  // An earlier lock is given up first and is not restored if the new one fails.
  unlock();
  const std::string path = nativePath(name);
  // Creates a missing file. O_CLOEXEC keeps programs started later from inheriting the descriptor
  // and with it the lock.
  int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
  // A shared lock needs only read access, so a file that may not be written can still be locked
  // that way.
  if (fd < 0 && !exclusive) fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  if (!lockWholeFile(fd, exclusive, wait)) {
    ::close(fd);
    return false;
  }
  fd_ = fd;
  return true;
}

void FileLock::unlock() {
  // Closing the descriptor releases the lock, and the -1 set afterwards makes a second call do
  // nothing.
  if (fd_ >= 0) {
    ::close(fd_);
    fd_ = -1;
  }
}

}  // namespace pl

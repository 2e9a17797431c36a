#pragma once
// File services of the platform: path translation, file information and
// times, directories, copy/rename/delete, temporary names, directory listings
// with wild-card patterns, free space and advisory file locks.
//
// Names may be given in either of two forms:
//  - the drive form: "C:\DIR\FILE.EXT", "\DIR\FILE", "DIR\FILE" with
//    backslash separators and an optional drive letter; a drive letter maps to
//    a root folder (setDriveRoot, or the environment variable PL_DRIVE_<L>;
//    every drive without a root of its own maps to "/"), a leading backslash
//    means the root of the current drive (C);
//  - a plain Linux path ("/home/user/x", "sub/y"), taken as it is.
// Existing names are found without regard to case, component by component; a
// component that does not exist keeps the spelling given (so new files are
// created with it). Every function below accepts both forms.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pl {

// ---- path translation --------------------------------------------------

// Maps a drive letter ('A'..'Z', either case) to a root folder of the Linux
// file system. An empty root removes the mapping.
void setDriveRoot(char letter, const std::string& root);
// The root folder of a drive ("/" for a drive without its own root).
std::string driveRoot(char letter);
// True when the drive has a root of its own or is drive C.
bool driveExists(char letter);

// The Linux path of a name in either form; existing components are matched
// without regard to case.
std::string nativePath(std::string_view name);
// The drive form of a Linux path: the drive whose root is the longest prefix
// of the absolute path, then the rest with backslashes ("C:\home\u\x").
// A directory keeps a trailing backslash when the path ended in a separator.
std::string driveForm(std::string_view linuxPath);
// True when the name begins with a drive letter and a colon.
bool hasDriveLetter(std::string_view name);

// ---- information -----------------------------------------------------

struct FileTimes {
  std::int64_t accessSeconds = 0, accessNanos = 0;
  std::int64_t writeSeconds = 0, writeNanos = 0;
  std::int64_t changeSeconds = 0, changeNanos = 0;
  std::int64_t creationSeconds = 0, creationNanos = 0;  // birth time, else change time
};

struct FileInfo {
  bool isDirectory = false;
  bool isRegular = false;
  std::uint64_t size = 0;
  std::uint32_t mode = 0;  // permission and type bits
  FileTimes times;
};

bool exists(std::string_view name);
bool isFile(std::string_view name);
bool isDirectory(std::string_view name);
std::optional<FileInfo> fileInfo(std::string_view name);

// ---- directories -----------------------------------------------------

std::string currentDirectory();
bool setCurrentDirectory(std::string_view name);
// Creates one directory; true when it was created or is there already.
bool makeDirectory(std::string_view name);
// Creates a directory with every missing parent.
bool makeDirectories(std::string_view name);
// Removes an empty directory.
bool removeDirectory(std::string_view name);

// ---- copy, rename, delete ------------------------------------------

bool removeFile(std::string_view name);
// Renames, replacing a file of the new name.
bool renameFile(std::string_view from, std::string_view to);
// Copies the bytes and the permission bits; fails when the target exists and
// replace is false. An existing target is replaced as a save replaces a file
// (platform/replace_files.h): the old one is kept until the copy is
// complete, and keeps its mode, group and symbolic link; errno tells why a
// copy failed.
bool copyFile(std::string_view from, std::string_view to, bool replace);

// ---- temporary names -------------------------------------------------

// The system's folder for temporary files ($TMPDIR or /tmp), ending in "/".
std::string tempDirectory();
// Creates a new empty file "<prefix><hex>.TMP" in the folder (prefix cut to 3
// characters) and gives its Linux path; empty on failure (errorCode set).
std::string makeTempFile(std::string_view folder, std::string_view prefix,
                         int* errorCode = nullptr);

// ---- listings ------------------------------------------------------

struct DirEntry {
  std::string name;
  FileInfo info;
};

// True when the name matches the wild-card pattern ("*" any run, "?" one
// character), case ignored. "*.*" matches every name, with or without a dot;
// a pattern ending in ".*" also matches the name without extension.
bool matchesPattern(std::string_view name, std::string_view pattern);
// The entries of a folder whose names match the pattern, sorted by name;
// "." and ".." are included when includeDots is set (as a "*" search gives
// them). A folder that cannot be read gives an empty list.
std::vector<DirEntry> listDirectory(std::string_view folder, std::string_view pattern,
                                    bool includeDots = false);

// ---- free space ------------------------------------------------------

struct DiskSpace {
  std::uint64_t totalBytes = 0;
  std::uint64_t freeBytes = 0;  // available to this user
};
std::optional<DiskSpace> diskSpace(std::string_view name);

// ---- advisory locks --------------------------------------------------

// An advisory lock on a whole file, held while the object lives (released on
// destruction or unlock). Locks of two objects conflict even inside one
// process (open-file-description locks).
// Takes an open-file-description lock on the whole of a file the caller has
// open (exclusive needs the file open for writing), without waiting; false
// when another holder has a conflicting lock.
bool lockOpenFile(int fd, bool exclusive);

class FileLock {
 public:
  FileLock() = default;
  ~FileLock();
  FileLock(const FileLock&) = delete;
  FileLock& operator=(const FileLock&) = delete;
  FileLock(FileLock&& other) noexcept;
  FileLock& operator=(FileLock&& other) noexcept;

  // Takes a shared (read) or exclusive (write) lock; without wait, a lock
  // held by someone else makes it fail at once. The file is created when
  // missing.
  bool lock(std::string_view name, bool exclusive, bool wait = false);
  void unlock();
  bool held() const { return fd_ >= 0; }

 private:
  int fd_ = -1;
};

}  // namespace pl

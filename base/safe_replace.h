#pragma once
// Files rewritten safely: a private copy in the file's own folder takes every
// write and replaces the file by a rename only when it is complete, so a
// failed or interrupted save leaves the file as it was; and an exclusive
// advisory lock of the operating system that keeps a second process from
// writing the same file.
#include <string>

namespace yv {

// Creates a new, empty file beside hostPath (same folder, unique name) and
// gives its path; "" when it cannot be made.
std::string makeSiblingTemp(const std::string& hostPath);
// Copies the whole content of from into to (to replaced); false on failure.
bool copyFileContent(const std::string& from, const std::string& to);
// Flushes temp to the disk and renames it over target, then flushes the
// folder; false (temp removed) on failure.
bool commitReplace(const std::string& temp, const std::string& target);
// Removes a private copy that is not to be kept.
void discardTemp(const std::string& temp);

// An exclusive advisory lock on a file that is replaced by rename: taking it
// checks after locking that the path still names the locked file, so a lock
// is never held on a file that was already replaced.
class ReplaceLock {
 public:
  ReplaceLock() = default;
  ~ReplaceLock() { release(); }
  ReplaceLock(const ReplaceLock&) = delete;
  ReplaceLock& operator=(const ReplaceLock&) = delete;
  // False when another holder has the file locked (or it cannot be opened).
  bool take(const std::string& hostPath);
  void release();
  bool held() const { return fd_ >= 0; }
  const std::string& path() const { return path_; }

 private:
  int fd_ = -1;
  std::string path_;
};

}  // namespace yv

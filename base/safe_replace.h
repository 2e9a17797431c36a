#pragma once
// Files rewritten safely: a private copy in the file's own folder takes every
// write and replaces the file by a rename only when it is complete, so a
// failed or interrupted save leaves the file as it was; and an exclusive
// advisory lock of the operating system that keeps a second process from
// writing the same file.
//
// Every private copy is locked by the process that made it for as long as it
// lives, so the copies an interrupted save left behind can be told from the
// ones a running save is writing. The locks are the platform's (the same
// kind as every other file lock of the program).
#include <string>

namespace yv {

// The file that a save of hostPath replaces: a symbolic link is followed to
// its target (which is replaced in its own folder, so the link stays).
std::string replaceTargetOf(const std::string& hostPath);

// 0 when hostPath can be a store or a saved file (missing, or a plain file),
// else the reason: EISDIR for a folder, EINVAL for a FIFO, device or socket.
// Never opens the file, so it never blocks.
int plainFileCheck(const std::string& hostPath);

// Creates a new, empty file beside target (same folder, a hidden unique
// name) and gives its path; "" when it cannot be made (error: errno). When
// it replaces the target it takes over the target's mode, group and, where
// this user may set it, owner; a new file gets the usual creation mode.
std::string makeSiblingTemp(const std::string& target, int& error);
std::string makeSiblingTemp(const std::string& target);
// Copies the whole content of from into to (to replaced); 0 or the errno of
// the first failed read, write or close.
int copyFileContent(const std::string& from, const std::string& to);
// Flushes temp to the disk and renames it over target, then flushes the
// folder; 0 or the errno of the failure (temp removed, target untouched).
int commitReplace(const std::string& temp, const std::string& target);
// Removes a private copy that is not to be kept.
void discardTemp(const std::string& temp);
// Removes the private copies of target that interrupted saves left behind
// (those no process holds); gives the number of copies that a running
// process still holds (a save of the same name in progress).
int sweepSiblingTemps(const std::string& target);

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

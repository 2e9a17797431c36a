#pragma once
// Files rewritten safely: a private copy in the file's own folder takes every
// write and replaces the file by a rename only when it is complete, so a
// failed or interrupted save leaves the file as it was; and an exclusive
// advisory lock of the operating system that keeps a second process from
// writing the same file.
//
// A save through ReplacingFile (or replaceFileContent) follows a symbolic
// link to its target and replaces the target in its own folder, so the link
// stays; the new file keeps the old one's mode, group and (where this user
// may give it) owner; its bytes reach the disk before the rename. A failed
// write, flush or rename removes the private copy and leaves the old file
// byte for byte as it was.
//
// Every private copy is locked by the process that made it for as long as it
// lives, so the copies an interrupted save left behind can be told from the
// ones a running save is writing. The locks are the platform's (the same
// kind as every other file lock).
#include <cstdio>
#include <string>
#include <string_view>

namespace pl {

// Writes a whole file: a private copy beside it takes the bytes and is
// renamed over it when complete. 0, or the errno of the first failure (the
// old file as it was, the copy gone). name in either form (platform/files.h).
int replaceFileContent(std::string_view name, std::string_view bytes);

// The words that tell a user why a write failed: "The disk is full" for a
// full disk or quota, else the system's own (strerror).
std::string writeFailureText(int error);

// One save of a file through a private copy. open, then any number of
// writes (or writes to stream()), then commit; a copy neither committed nor
// kept is removed when the object goes.
class ReplacingFile {
 public:
  ReplacingFile() = default;
  ~ReplacingFile() { discard(); }
  ReplacingFile(const ReplacingFile&) = delete;
  ReplacingFile& operator=(const ReplacingFile&) = delete;
  // Makes the private copy of the file that a save of name replaces; 0 or
  // the reason (a file this user may not write: EACCES; a folder: EISDIR; a
  // FIFO or device: EINVAL).
  int open(std::string_view name);
  // Appends bytes; a failure is kept and given by commit.
  void write(const void* data, std::size_t size);
  void write(std::string_view bytes) { write(bytes.data(), bytes.size()); }
  // The copy as a stream for writers that need one (its writes are checked
  // by commit's flush and close).
  std::FILE* stream() { return file_; }
  // Flushes, closes and renames the copy over the file; 0 or the errno of
  // the first failure of any write, the flush, the sync or the rename.
  int commit();
  // Drops the copy; the file stays as it was.
  void discard();
  // The file replaced (a link's target) and its name as given.
  const std::string& target() const { return target_; }

 private:
  std::FILE* file_ = nullptr;
  std::string target_, temp_;
  int error_ = 0;
};

// Removes every private copy in folder that an interrupted save left behind
// (one whose writer is gone: no process holds its lock); copies a running
// save holds are left. Gives the number removed.
int sweepStaleCopies(std::string_view folder);

// The file that a save of hostPath replaces: a symbolic link is followed to
// its target (which is replaced in its own folder, so the link stays).
std::string replaceTargetOf(const std::string& hostPath);

// 0 when hostPath can be a store or a saved file (missing, or a plain file),
// else the reason: EISDIR for a folder, EINVAL for a FIFO, device or socket.
// Never opens the file, so it never blocks.
int plainFileCheck(const std::string& hostPath);

// 0 when a save may replace target (missing, or a plain file that may be
// written), else the reason: plainFileCheck's, or EACCES for a file whose
// mode lets nobody write it or that this user may not write.
int replaceCheck(const std::string& target);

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

}  // namespace pl

/*
 * Opens files for reading without waiting on them, refuses whatever is not a regular file, and
 * keeps a short record of successful opens. The public functions turn the name into a Linux path
 * and pass it to openChecked, which tells a refusal from a failed open; only a refusal can reach
 * the handler. The stdio, whole-file and stream readers all build on openForReading, so they share
 * its checks and its record. The record is shared by the whole process under one mutex.
 */
#include "platform/reading_files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <deque>
#include <ext/stdio_filebuf.h>
#include <mutex>

#include "platform/files.h"

namespace pl {
namespace {

// Guards record() and recent(), which must be touched only while it is held.
std::mutex& recordMutex() {
  static std::mutex m;
  return m;
}

OpenRecord& record() {
  static OpenRecord r;
  return r;
}

// The opens before it, oldest first.
constexpr std::size_t kRecentOpensKept = 32;
std::deque<OpenRecord>& recent() {
  static std::deque<OpenRecord> r;
  return r;
}

RefusedReadHandler& handler() {
  static RefusedReadHandler h = nullptr;
  return h;
}

int reasonOf(const struct stat& st) {
  if (S_ISREG(st.st_mode)) return 0;
  return S_ISDIR(st.st_mode) ? EISDIR : EINVAL;
}

// The refusal is told once at a time: a handler that itself reads a file
// refused now (a settings file) is not told again from inside.
void tellRefusal(const std::string& path, int reason) {
  // The flag is per thread, so a refusal told on one thread does not silence another. A nested
  // refusal still returns its error to the caller.
  static thread_local bool telling = false;
  const RefusedReadHandler h = handler();
  if (h == nullptr || telling) return;
  telling = true;
  h(path, reason);
  telling = false;
}

// Opens without blocking and checks the kind; the descriptor, or -1 with
// the reason. *refused tells a refusal from a failed open.
int openChecked(const std::string& path, int& error, bool& refused) {
  error = 0;
  refused = false;
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    error = errno;
    return -1;
  }
  struct stat st {};
  // Checking the descriptor rather than the path ties the answer to the file actually opened, even
  // if the name is given to another file meanwhile.
  if (::fstat(fd, &st) != 0) {
    error = errno;
    ::close(fd);
    return -1;
  }
  if (const int reason = reasonOf(st); reason != 0) {
    ::close(fd);
    error = reason;
    refused = true;
    return -1;
  }
  const int flags = ::fcntl(fd, F_GETFL);
  if (flags >= 0 && (flags & O_NONBLOCK) != 0) ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
  return fd;
}

}  // namespace

OpenRecord lastOpen() {
  std::lock_guard<std::mutex> lock(recordMutex());
  return record();
}

void recordOpen(const std::string& path, int fd) {
  const int flags = fd >= 0 ? ::fcntl(fd, F_GETFL) : -1;
  std::lock_guard<std::mutex> lock(recordMutex());
  record() = OpenRecord{path, flags};
  // The newest open is in both places, so recentOpens ends with what lastOpen returns. The 33rd
  // entry pushes out the oldest.
  recent().push_back(record());
  if (recent().size() > kRecentOpensKept) recent().pop_front();
}

std::vector<OpenRecord> recentOpens() {
  std::lock_guard<std::mutex> lock(recordMutex());
  return {recent().begin(), recent().end()};
}

void setRefusedReadHandler(RefusedReadHandler h) { handler() = h; }

int specialFileCheck(std::string_view name, bool report) {
  const std::string path = nativePath(name);
  int error = 0;
  bool refused = false;
  const int fd = openChecked(path, error, refused);
  if (fd >= 0) ::close(fd);
  if (refused && report) tellRefusal(path, error);
  // A missing or unreadable file gives 0 here, so 0 does not promise that the file can be opened.
  return refused ? error : 0;
}

int openForReading(std::string_view name, int* error, bool report) {
  const std::string path = nativePath(name);
  int why = 0;
  bool refused = false;
  const int fd = openChecked(path, why, refused);
  if (error != nullptr) *error = why;
  if (fd >= 0) recordOpen(path, fd);
  if (refused && report) tellRefusal(path, why);
  return fd;
}

std::FILE* openStreamForReading(std::string_view name, int* error) {
  const int fd = openForReading(name, error);
  if (fd < 0) return nullptr;
  // On success the stream owns the descriptor and fclose closes it; on failure it is still ours to
  // close, after errno is read.
  std::FILE* f = ::fdopen(fd, "rb");
  if (f == nullptr) {
    if (error != nullptr) *error = errno;
    ::close(fd);
  }
  return f;
}

bool readWholeFile(std::string_view name, std::string& bytes, int* error) {
  bytes.clear();
  const int fd = openForReading(name, error);
  if (fd < 0) return false;
  // Room for the whole of a plain file at once: growing by doubling would
  // copy a large drawing several times over.
  struct stat st {};
  // The size is only a hint: the loop reads until the end of the file, so one that grows or
  // shrinks meanwhile is still handled.
  if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_size > 0)
    bytes.reserve(static_cast<std::size_t>(st.st_size));
  char buffer[1 << 16];
  for (;;) {
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n == 0) break;
    if (n < 0) {
      if (errno == EINTR) continue;
      // After a read error, bytes keeps the part read so far.
      if (error != nullptr) *error = errno;
      ::close(fd);
      return false;
    }
    bytes.append(buffer, static_cast<std::size_t>(n));
  }
  ::close(fd);
  return true;
}

ReadStream::ReadStream() : std::istream(nullptr) { setstate(std::ios::failbit); }

// The base starts without a buffer because buffer_ is not yet constructed at that point.
ReadStream::ReadStream(std::string_view name, bool report) : std::istream(nullptr) {
  open(name, report);
}

ReadStream::~ReadStream() { close(); }

bool ReadStream::open(std::string_view name, bool report) {
  close();
  const int fd = openForReading(name, &error_, report);
  if (fd < 0) {
    setstate(std::ios::failbit);
    return false;
  }
  buffer_ = std::make_unique<__gnu_cxx::stdio_filebuf<char>>(fd, std::ios::in | std::ios::binary);
  // Without that clearing, the failbit set by close() above would make every read fail.
  rdbuf(buffer_.get());  // clears the state
  return true;
}

void ReadStream::close() {
  // The stream lets go of the buffer before it is destroyed, so it never points at a dead one.
  // error_ is left alone.
  rdbuf(nullptr);
  setstate(std::ios::failbit);
  buffer_.reset();  // closes the descriptor
}

}  // namespace pl

// Unformatted sequential records in 4-byte framing.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <vector>

#include "base/unit_table.h"
#include "base/write_faults.h"
#include "platform/reading_files.h"

namespace yv {
namespace {

constexpr int kFrame = 4;

void putLength(unsigned char* p, std::uint32_t n) {
  for (int i = 0; i < kFrame; ++i) p[i] = static_cast<unsigned char>(n >> (8 * i));
}

std::uint32_t getLength(const unsigned char* p) {
  std::uint32_t n = 0;
  for (int i = 0; i < kFrame; ++i) n |= static_cast<std::uint32_t>(p[i]) << (8 * i);
  return n;
}

// Reads exactly n bytes at the offset: 0 done, -1 nothing there, else a code.
int readAt(int fd, off_t at, void* into, std::size_t n) {
  std::size_t got = 0;
  while (got < n) {
    const ssize_t r =
        ::pread(fd, static_cast<char*>(into) + got, n - got, at + static_cast<off_t>(got));
    if (r < 0) {
      if (errno == EINTR) continue;
      return errno;
    }
    if (r == 0) return got == 0 ? -1 : kStatusBadRecord;
    got += static_cast<std::size_t>(r);
  }
  return 0;
}

// Writes all n bytes at the offset: 0 or the system's code.
int writeAll(int fd, off_t at, const void* from, std::size_t n) {
  std::size_t put = 0;
  while (put < n) {
    const ssize_t w =
        ::pwrite(fd, static_cast<const char*>(from) + put, n - put, at + static_cast<off_t>(put));
    if (w < 0) {
      if (errno == EINTR) continue;
      return errno;
    }
    put += static_cast<std::size_t>(w);
  }
  return 0;
}

// The buffer is written once it holds this much.
constexpr std::size_t kBufferBytes = 64 * 1024;

// Reads exactly n bytes at the offset through the read-ahead block: 0 done,
// -1 nothing there, else a code (as readAt). A record of the block's size or
// more is read directly.
int readAhead(FramedFile& f, off_t at, void* into, std::size_t n) {
  const off_t blockEnd = f.aheadAt + static_cast<off_t>(f.ahead.size());
  if (at < f.aheadAt || at + static_cast<off_t>(n) > blockEnd) {
    if (n >= kBufferBytes) return readAt(f.fd, at, into, n);
    f.ahead.resize(kBufferBytes);
    std::size_t got = 0;
    while (got < kBufferBytes) {
      const ssize_t r =
          ::pread(f.fd, f.ahead.data() + got, kBufferBytes - got, at + static_cast<off_t>(got));
      if (r < 0) {
        if (errno == EINTR) continue;
        const int code = errno;
        f.ahead.clear();
        return code;
      }
      if (r == 0) break;
      got += static_cast<std::size_t>(r);
    }
    f.ahead.resize(got);
    f.aheadAt = at;
    if (got < n) return got == 0 ? -1 : kStatusBadRecord;
  }
  std::memcpy(into, f.ahead.data() + (at - f.aheadAt), n);
  return 0;
}

// Writes the buffered records to the file: 0, or the first error the buffer
// met (kept, so that the file reports it from then on).
int flushPending(FramedFile& f) {
  if (f.failed != 0) return f.failed;
  if (f.pending.empty()) return 0;
  f.ahead.clear();
  const int rc = writeAll(f.fd, f.pendingAt, f.pending.data(), f.pending.size());
  f.pending.clear();
  f.failed = rc;
  return rc;
}

}  // namespace

int framedAdopt(FramedFile& f, int fd) {
  struct stat st {};
  if (::fstat(fd, &st) != 0) return errno;
  f = FramedFile{};
  f.fd = fd;
  f.size = st.st_size;
  return 0;
}

int framedOpen(FramedFile& f, const std::string& hostPath, char status, bool append,
               bool readOnly) {
  int flags = (readOnly ? O_RDONLY : O_RDWR) | O_CLOEXEC;
  // A file to be read only is never created.
  switch (readOnly ? 'O' : status) {
    case 'O': break;
    case 'N': flags |= O_CREAT | O_EXCL; break;
    case 'R': flags |= O_CREAT | O_TRUNC; break;
    default: flags |= O_CREAT; break;  // UNKNOWN
  }
  int fd = ::open(hostPath.c_str(), flags, 0644);
  if (fd < 0 && status == 'O' && (errno == EACCES || errno == EROFS)) {
    fd = ::open(hostPath.c_str(), O_RDONLY | O_CLOEXEC);  // a file we may only read
  }
  if (fd < 0) return errno == EEXIST ? kStatusNewExists : errno;
  pl::recordOpen(hostPath, fd);
  const int rc = framedAdopt(f, fd);
  if (rc != 0) {
    ::close(fd);
    f.fd = -1;
    return rc;
  }
  if (append) f.position = f.size;
  return 0;
}

int framedWrite(FramedFile& f, const void* data, int bytes) {
  if (bytes < 0) return kStatusBadRecord;
  if (f.failed != 0) return f.failed;
  f.ahead.clear();
  // Every record is a write point, as it would be written at once.
  if (const int fault = writePointFault(); fault != 0) return fault;
  if (!f.pending.empty() && f.position != f.pendingAt + static_cast<off_t>(f.pending.size())) {
    if (const int rc = flushPending(f); rc != 0) return rc;
  }
  // A sequential write ends the file behind the record written. A buffer
  // that goes on from here ends the file already, so the file itself is
  // longer only when nothing is buffered.
  if (f.position < f.size) {
    if (::ftruncate(f.fd, f.position) != 0) return errno;
  }
  if (f.pending.empty()) f.pendingAt = f.position;
  const std::size_t at = f.pending.size(), n = static_cast<std::size_t>(bytes);
  f.pending.resize(at + n + 2 * kFrame);
  unsigned char* record = f.pending.data() + at;
  putLength(record, static_cast<std::uint32_t>(bytes));
  if (n > 0) std::memcpy(record + kFrame, data, n);
  putLength(record + kFrame + n, static_cast<std::uint32_t>(bytes));
  f.position += static_cast<off_t>(n + 2 * kFrame);
  f.size = f.position;
  return f.pending.size() >= kBufferBytes ? flushPending(f) : 0;
}

int framedRead(FramedFile& f, void* data, int capacity, int& bytes) {
  bytes = 0;
  int rc = flushPending(f);
  if (rc != 0) return rc;
  unsigned char head[kFrame];
  rc = readAhead(f, f.position, head, kFrame);
  if (rc != 0) return rc;
  const std::uint32_t length = getLength(head);
  const off_t end = f.position + kFrame + static_cast<off_t>(length);
  const std::size_t copy = std::min<std::size_t>(length, capacity < 0 ? 0 : capacity);
  if (copy > 0) {
    rc = readAhead(f, f.position + kFrame, data, copy);
    if (rc != 0) return kStatusBadRecord;
  }
  unsigned char tail[kFrame];
  rc = readAhead(f, end, tail, kFrame);
  if (rc != 0 || getLength(tail) != length) return kStatusBadRecord;
  f.position = end + kFrame;
  bytes = static_cast<int>(length);
  return 0;
}

int framedBackspace(FramedFile& f) {
  if (const int rc = flushPending(f); rc != 0) return rc;
  f.ahead.clear();
  if (f.position <= 0) return 0;
  unsigned char tail[kFrame];
  if (f.position < 2 * kFrame || readAt(f.fd, f.position - kFrame, tail, kFrame) != 0) {
    return kStatusBadRecord;
  }
  const off_t start = f.position - 2 * kFrame - static_cast<off_t>(getLength(tail));
  if (start < 0) return kStatusBadRecord;
  f.position = start;
  return 0;
}

int framedEndfile(FramedFile& f) {
  if (const int rc = flushPending(f); rc != 0) return rc;
  f.ahead.clear();
  if (::ftruncate(f.fd, f.position) != 0) return errno;
  f.size = f.position;
  return 0;
}

int framedFlush(FramedFile& f) { return flushPending(f); }

void framedRewind(FramedFile& f) {
  f.position = 0;
  f.ahead.clear();  // a file read again is read as it is now
}

int framedClose(FramedFile& f) {
  int rc = f.fd >= 0 ? flushPending(f) : 0;
  if (f.fd >= 0 && ::close(f.fd) != 0 && rc == 0) rc = errno;
  f = FramedFile{};
  return rc;
}

}  // namespace yv

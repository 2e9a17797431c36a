// Unformatted sequential records in 4-byte framing.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <vector>

#include "base/unit_table.h"
#include "base/write_faults.h"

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

int writeAt(int fd, off_t at, const void* from, std::size_t n) {
  if (const int fault = writePointFault(); fault != 0) return fault;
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

}  // namespace

int framedAdopt(FramedFile& f, int fd) {
  struct stat st {};
  if (::fstat(fd, &st) != 0) return errno;
  f.fd = fd;
  f.position = 0;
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
  std::vector<unsigned char> record(static_cast<std::size_t>(bytes) + 2 * kFrame);
  putLength(record.data(), static_cast<std::uint32_t>(bytes));
  if (bytes > 0) std::memcpy(record.data() + kFrame, data, static_cast<std::size_t>(bytes));
  putLength(record.data() + kFrame + bytes, static_cast<std::uint32_t>(bytes));
  if (const int rc = writeAt(f.fd, f.position, record.data(), record.size()); rc != 0) return rc;
  f.position += static_cast<off_t>(record.size());
  // A sequential write ends the file behind the record written.
  if (f.position < f.size) {
    if (::ftruncate(f.fd, f.position) != 0) return errno;
  }
  f.size = f.position;
  return 0;
}

int framedRead(FramedFile& f, void* data, int capacity, int& bytes) {
  bytes = 0;
  unsigned char head[kFrame];
  int rc = readAt(f.fd, f.position, head, kFrame);
  if (rc != 0) return rc;
  const std::uint32_t length = getLength(head);
  const off_t end = f.position + kFrame + static_cast<off_t>(length);
  const std::size_t copy = std::min<std::size_t>(length, capacity < 0 ? 0 : capacity);
  if (copy > 0) {
    rc = readAt(f.fd, f.position + kFrame, data, copy);
    if (rc != 0) return kStatusBadRecord;
  }
  unsigned char tail[kFrame];
  rc = readAt(f.fd, end, tail, kFrame);
  if (rc != 0 || getLength(tail) != length) return kStatusBadRecord;
  f.position = end + kFrame;
  bytes = static_cast<int>(length);
  return 0;
}

int framedBackspace(FramedFile& f) {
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
  if (::ftruncate(f.fd, f.position) != 0) return errno;
  f.size = f.position;
  return 0;
}

void framedRewind(FramedFile& f) { f.position = 0; }

int framedClose(FramedFile& f) {
  int rc = 0;
  if (f.fd >= 0 && ::close(f.fd) != 0) rc = errno;
  f = FramedFile{};
  return rc;
}

}  // namespace yv

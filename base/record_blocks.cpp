#include "base/record_blocks.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "base/write_faults.h"
#include "platform/reading_files.h"

namespace yv {

namespace {

// A quarter of a megabyte a block: a 45 MB store goes in under 200 writes.
constexpr std::size_t kBlockBytes = 256 * 1024;

// Whole transfers, resumed after a signal or a short count; 0 or the errno.
int writeAll(int fd, const unsigned char* data, std::size_t bytes, off_t at) {
  while (bytes > 0) {
    const ssize_t done = ::pwrite(fd, data, bytes, at);
    if (done < 0) {
      if (errno == EINTR) continue;
      return errno != 0 ? errno : EIO;
    }
    if (done == 0) return EIO;
    data += done;
    bytes -= static_cast<std::size_t>(done);
    at += done;
  }
  return 0;
}

// Reads up to bytes (fewer at the end of the file); 0 or the errno.
int readUpTo(int fd, unsigned char* data, std::size_t bytes, off_t at, std::size_t& got) {
  got = 0;
  while (got < bytes) {
    const ssize_t done = ::pread(fd, data + got, bytes - got, at + static_cast<off_t>(got));
    if (done < 0) {
      if (errno == EINTR) continue;
      return errno != 0 ? errno : EIO;
    }
    if (done == 0) break;
    got += static_cast<std::size_t>(done);
  }
  return 0;
}

}  // namespace

int RecordBlocks::open(const std::string& hostPath, int recordLength, bool readOnly) {
  fd_ = readOnly ? -1 : ::open(hostPath.c_str(), O_RDWR | O_CLOEXEC);
  writable_ = fd_ >= 0;
  if (fd_ < 0) fd_ = ::open(hostPath.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd_ < 0) return errno != 0 ? errno : EIO;
  pl::recordOpen(hostPath, fd_);
  struct stat st {};
  if (::fstat(fd_, &st) != 0) {
    const int error = errno;
    ::close(fd_);
    fd_ = -1;
    return error;
  }
  fileSize_ = st.st_size;
  length_ = recordLength;
  const auto length = static_cast<std::size_t>(recordLength);
  blockRecords_ = static_cast<int>(std::max<std::size_t>(1, kBlockBytes / length));
  run_.assign(static_cast<std::size_t>(blockRecords_) * length, 0);
  block_.assign(run_.size(), 0);
  return 0;
}

off_t RecordBlocks::offsetOf(int record) const {
  return static_cast<off_t>(record - 1) * static_cast<off_t>(length_);
}

bool RecordBlocks::gathered(int record) const {
  return runCount_ > 0 && record >= runFirst_ && record < runFirst_ + runCount_;
}

int RecordBlocks::write(int record, const void* data, int bytes) {
  if (!writable_) return EBADF;
  // The write point of the record, as on the record-by-record path.
  if (const int fault = writePointFault(); fault != 0) return fault;
  const bool extends =
      runCount_ > 0 && record == runFirst_ + runCount_ && runCount_ < blockRecords_;
  if (runCount_ > 0 && !gathered(record) && !extends) {
    if (const int rc = flush(); rc != 0) return rc;
  }
  if (runCount_ == 0) runFirst_ = record;
  const int index = record - runFirst_;
  if (index == runCount_) ++runCount_;
  const auto length = static_cast<std::size_t>(length_);
  unsigned char* slot = run_.data() + static_cast<std::size_t>(index) * length;
  const auto n = static_cast<std::size_t>(bytes);
  if (n > 0) std::memcpy(slot, data, n);
  std::memset(slot + n, 0, length - n);
  // The block read last keeps showing what the file holds.
  if (readBytes_ > 0) {
    const off_t from = offsetOf(record), blockFrom = offsetOf(readFirst_);
    const off_t blockTo = blockFrom + static_cast<off_t>(readBytes_);
    if (from >= blockFrom && from + static_cast<off_t>(length) <= blockTo)
      std::memcpy(block_.data() + (from - blockFrom), slot, length);
    else if (from < blockTo && from + static_cast<off_t>(length) > blockFrom)
      readBytes_ = 0;
  }
  return 0;
}

int RecordBlocks::flush() {
  if (runCount_ == 0) return 0;
  const std::size_t bytes = static_cast<std::size_t>(runCount_) * static_cast<std::size_t>(length_);
  const off_t at = offsetOf(runFirst_);
  runCount_ = 0;
  int rc = writePointFault();
  if (rc == 0) rc = writeAll(fd_, run_.data(), bytes, at);
  if (rc == 0) fileSize_ = std::max(fileSize_, at + static_cast<off_t>(bytes));
  return rc;
}

int RecordBlocks::refill(int record) {
  const off_t from = offsetOf(record);
  const off_t to = from + static_cast<off_t>(block_.size());
  if (runCount_ > 0) {
    // Gathered records that the block would cover, or that lie beyond the
    // file's end (the gap before them reads as zeros once they are written),
    // go to the disk first.
    const off_t runFrom = offsetOf(runFirst_);
    const off_t runTo = runFrom + static_cast<off_t>(runCount_) * length_;
    if ((runFrom < to && runTo > from) || runTo > fileSize_) {
      if (const int rc = flush(); rc != 0) return rc;
    }
  }
  readBytes_ = 0;
  std::size_t got = 0;
  const int rc = readUpTo(fd_, block_.data(), block_.size(), from, got);
  if (rc != 0) return rc;
  readFirst_ = record;
  readBytes_ = got;
  return 0;
}

int RecordBlocks::read(int record, void* data, int bytes) {
  const auto n = static_cast<std::size_t>(bytes);
  const auto length = static_cast<std::size_t>(length_);
  if (gathered(record)) {
    std::memcpy(data, run_.data() + static_cast<std::size_t>(record - runFirst_) * length, n);
    return 0;
  }
  const off_t from = offsetOf(record);
  auto inBlock = [&] {
    const off_t blockFrom = offsetOf(readFirst_);
    return readBytes_ > 0 && from >= blockFrom &&
           from + static_cast<off_t>(n) <= blockFrom + static_cast<off_t>(readBytes_);
  };
  if (n == 0) return 0;
  if (!inBlock()) {
    if (const int rc = refill(record); rc != 0) return rc;
    // What the file does not hold whole is beyond its end.
    if (!inBlock()) return -1;
  }
  std::memcpy(data, block_.data() + (from - offsetOf(readFirst_)), n);
  return 0;
}

int RecordBlocks::close(bool keep) {
  int rc = 0;
  if (keep)
    rc = flush();
  else
    runCount_ = 0;
  if (fd_ >= 0 && ::close(fd_) != 0 && rc == 0 && keep) rc = errno != 0 ? errno : EIO;
  fd_ = -1;
  return rc;
}

}  // namespace yv

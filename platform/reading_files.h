#pragma once
// Opening files to be read without ever blocking.
//
// Every open here asks for O_RDONLY | O_NONBLOCK, so that a FIFO without a
// writer or a device that waits cannot hold the program; the open file is
// then checked with fstat: a regular file has O_NONBLOCK taken away again
// and is read as usual, anything else (a folder, a FIFO, a device, a socket)
// is closed at once and refused. A refusal is told to the handler set with
// setRefusedReadHandler (the program shows a message naming the file); a
// missing or unreadable file is no refusal, only a failed open.
//
// Names are taken in either form of platform/files.h.
#include <cstdio>
#include <istream>
#include <memory>
#include <streambuf>
#include <string>
#include <string_view>
#include <vector>

namespace pl {

// What the last open of a file asked: the Linux path and the descriptor's
// status flags (O_ACCMODE, O_APPEND, O_NONBLOCK ...) as fcntl gives them
// right after the open. Kept for the opens here and for those other layers
// record with recordOpen.
struct OpenRecord {
  std::string path;
  int flags = -1;
};
OpenRecord lastOpen();
// The last opens recorded (at most 32), oldest first, the last one last.
std::vector<OpenRecord> recentOpens();
// Records an open made elsewhere: the path and the flags of its descriptor.
void recordOpen(const std::string& path, int fd);

// The reason a file that exists cannot be read here: 0 for a regular file
// (or one that is not there), EISDIR for a folder, EINVAL for a FIFO, a
// device or a socket. The file is opened without blocking to find out; a
// refusal is told to the handler when report is set.
int specialFileCheck(std::string_view name, bool report = false);

// Told about a refused file: its Linux path and the reason (EISDIR, EINVAL).
using RefusedReadHandler = void (*)(const std::string& path, int reason);
void setRefusedReadHandler(RefusedReadHandler handler);

// Opens the file to be read: its descriptor (close-on-exec, blocking
// again), or -1 with the reason in *error (errno of the open, or the
// refusal's reason). A refusal is reported unless report is false.
int openForReading(std::string_view name, int* error = nullptr, bool report = true);
// The same as a stdio stream opened "rb"; null on failure.
std::FILE* openStreamForReading(std::string_view name, int* error = nullptr);
// The whole file's bytes; false when it could not be opened or read.
bool readWholeFile(std::string_view name, std::string& bytes, int* error = nullptr);

// An input stream on a file opened by openForReading; it fails (operator!
// true) when the open failed, and error() says why.
class ReadStream : public std::istream {
 public:
  ReadStream();
  // report false: a refusal is not told to the handler (the caller says
  // itself why the file could not be read).
  explicit ReadStream(std::string_view name, bool report = true);
  ~ReadStream() override;
  ReadStream(const ReadStream&) = delete;
  ReadStream& operator=(const ReadStream&) = delete;

  // Opens (or opens afresh) the file; false on failure.
  bool open(std::string_view name, bool report = true);
  bool is_open() const { return buffer_ != nullptr; }
  void close();
  int error() const { return error_; }

 private:
  std::unique_ptr<std::streambuf> buffer_;
  int error_ = 0;
};

}  // namespace pl

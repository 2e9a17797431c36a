#pragma once
// The program's way to open a file to be read: never blocking, and a
// folder, a FIFO or a device refused at once with message 99 naming it (the
// platform's reading files, whose refusals the unit layer reports). Names in
// either form of the platform's files.
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "platform/reading_files.h"

namespace yv {

// An input stream on a file to be read; operator! is true when the open
// failed, error() says why (EISDIR, EINVAL for a refused file, else errno).
using ReadStream = pl::ReadStream;
// The Linux path and the status flags of the last file opened to be read, or
// of the last unit file opened.
using OpenRecord = pl::OpenRecord;
inline OpenRecord lastFileOpen() { return pl::lastOpen(); }
// The last opens of those (at most 32), oldest first.
inline std::vector<OpenRecord> recentFileOpens() { return pl::recentOpens(); }
// The file's descriptor opened read-only (close-on-exec), or -1 with the
// reason in *error; a refusal is reported.
inline int openFileForReading(std::string_view name, int* error = nullptr) {
  return pl::openForReading(name, error);
}
// The same as a stdio stream opened "rb"; null on failure.
inline std::FILE* openFileStreamForReading(std::string_view name, int* error = nullptr) {
  return pl::openStreamForReading(name, error);
}
// The whole file; false when it could not be opened or read.
inline bool readWholeFile(std::string_view name, std::string& bytes, int* error = nullptr) {
  return pl::readWholeFile(name, bytes, error);
}
// 0 for a regular file or a missing one, else the reason it is refused
// (reported when report is set).
inline int specialFileCheck(std::string_view name, bool report = false) {
  return pl::specialFileCheck(name, report);
}

}  // namespace yv

#pragma once
// The table of units behind base/units.h: which unit holds which file, in
// which form, and the unformatted sequential files kept in 4-byte framing.
#include <sys/types.h>

#include <cerrno>

#include <array>
#include <cstdio>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/record_blocks.h"
#include "base/units.h"

namespace yv {

// Runtime status codes given by this layer itself (beside errno values and
// the runtime's own codes).
inline constexpr int kStatusBadUnit = 101;       // unit outside 1..99
inline constexpr int kStatusNotFormatted = 102;  // formatted transfer on an unformatted unit
inline constexpr int kStatusNotUnformatted = 103;
inline constexpr int kStatusNotDirect = 104;
inline constexpr int kStatusNotSequential = 105;
inline constexpr int kStatusBadRecord = 106;   // framing broken, record too short
inline constexpr int kStatusNotOpen = 114;     // unit not connected
inline constexpr int kStatusNewExists = 128;   // status "NEW" on an existing file
inline constexpr int kStatusBadKeyword = 130;  // a form or status text not known
inline constexpr int kStatusNoScratch = 131;   // no scratch file could be made
// A write, an end-of-file or a delete on a unit opened to be read only: the
// system's own code for a write to a descriptor opened for reading.
inline constexpr int kStatusReadOnly = EBADF;

enum class UnitKind {
  Closed,
  Runtime,  // formatted sequential or any direct-access file, in libf2c
  Framed,   // unformatted sequential, kept here
};

// An unformatted sequential file: records framed by their 4-byte
// little-endian length before and after the data. Records written one after
// another collect in a buffer and reach the file together (the undo journal
// writes one small record per change): the buffer holds the bytes from
// offset pendingAt on, and goes to the file before anything else reads,
// moves in or cuts the file, and when it is closed. position and size are
// those of the file with the buffer written.
struct FramedFile {
  int fd = -1;
  off_t position = 0;
  off_t size = 0;
  std::vector<unsigned char> pending;
  off_t pendingAt = 0;
  // The first error writing the buffer gave: every later transfer fails
  // with it, since records reported written before it may be lost.
  int failed = 0;
  // The bytes read ahead from aheadAt on (reads of records in order take
  // them from here); dropped by every write, rewind, backspace and end.
  std::vector<unsigned char> ahead;
  off_t aheadAt = 0;
};

struct UnitSlot {
  UnitKind kind = UnitKind::Closed;
  std::string name;      // as the caller gave it (used part)
  std::string hostPath;  // the Linux path
  bool formatted = false;
  bool direct = false;
  int recordLength = 0;
  bool scratch = false;  // deleted when closed
  int lockFd = -1;       // holds the scratch lock of a runtime scratch file
  dev_t device = 0;
  ino_t inode = 0;
  std::string replaceTarget;    // a kept close renames the file over this path
  std::FILE* stream = nullptr;  // the runtime's stream, once a write has shown it
  bool written = false;         // written since opened: flushed and checked at close
  bool readOnly = false;        // opened with the action "READ": every write is refused
  int writeFailure = 0;         // the status of the first write that failed, given at close
  FramedFile framed;
  // Direct-access transfers in blocks (useRecordBlocks), else null.
  std::unique_ptr<RecordBlocks> blocks;
};

// Slot of a unit 1..99, or nullptr.
UnitSlot* unitSlot(int unit);

// The framed files' operations; each gives 0, -1 at the end of the file (read)
// or a status code.
int framedOpen(FramedFile& f, const std::string& hostPath, char status, bool append, bool readOnly);
int framedAdopt(FramedFile& f, int fd);
int framedWrite(FramedFile& f, const void* data, int bytes);
int framedRead(FramedFile& f, void* data, int capacity, int& bytes);
int framedBackspace(FramedFile& f);
int framedEndfile(FramedFile& f);
// Writes the buffered records: 0 or the first error the buffer met.
int framedFlush(FramedFile& f);
void framedRewind(FramedFile& f);
int framedClose(FramedFile& f);

// After a write statement on a runtime unit: takes the runtime's stream of
// the unit (checked to be the unit's file) and flushes it when flush is set;
// 0 or the errno of the failed flush.
int settleRuntimeWrite(UnitSlot& s, bool flush);

// A scratch file of the program's own: created, locked for this process, and
// open for reading and writing; its descriptor and name. -1 on failure.
int createScratchFile(std::string& hostPath);

}  // namespace yv

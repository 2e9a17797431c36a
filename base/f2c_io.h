#pragma once
// The calls into libf2c's I/O runtime, each with its error flags set so that a
// failure comes back as a status (0 done, below 0 end of file, else an errno
// value or a runtime code) and never takes the runtime's fatal path.
#include <cstdio>
#include <span>
#include <string>
#include <string_view>

#include "base/units.h"

namespace yv::f2c {

// OPEN(UNIT, FILE, STATUS, ACCESS, FORM, RECL); texts as the runtime reads
// them ("OLD", "SEQUENTIAL", "FORMATTED" ...); recl 0 for sequential files.
int open(int unit, const std::string& hostPath, const char* status, const char* access,
         const char* form, int recordLength);
// CLOSE(UNIT, STATUS "KEEP" or "DELETE").
int close(int unit, bool remove);
int rewind(int unit);
int backspace(int unit);
int endfile(int unit);
// INQUIRE(FILE, EXIST, UNFORMATTED, DIRECT).
int inquireFile(const std::string& hostPath, int& exists, std::string& unformatted,
                std::string& direct);

int writeFormatted(int unit, const std::string& format, std::span<const UnitValue> items);
int readFormatted(int unit, const std::string& format, std::span<const UnitTarget> items);
// WRITE into an internal file: one record of `length` characters at
// `record`, blank-filled after what the format writes.
int writeInternal(char* record, int length, const std::string& format,
                  std::span<const UnitValue> items);
// READ from an internal file: one record of `length` characters at
// `record` (a format error comes back as its status, never a stop).
int readInternal(const char* record, int length, const std::string& format,
                 std::span<const UnitTarget> items);
int writeList(int unit, std::span<const UnitValue> items);
int readList(int unit, std::span<const UnitTarget> items);
// The stream of the statement that ran last (null before the first).
std::FILE* lastStatementStream();
int writeDirect(int unit, int record, const void* data, int bytes);
int readDirect(int unit, int record, void* data, int bytes);

}  // namespace yv::f2c

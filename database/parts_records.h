#pragma once
// Record-level helpers of the part files, the parts library and the working
// parts file: 512-byte records of 128 words. Header and directory records
// keep their words in the machine's order; the data records are drawing
// chain records, whose link (word 128) is stored most significant byte
// first. Words are numbered 1 to 128 in the comments, 0 to 127 in arrays.
#include <array>
#include <string>
#include <string_view>

#include "database/parts_files.h"

namespace yv::parts {
inline constexpr int kLibraryUnit = 41;
inline constexpr int kPartFileUnit = 13;
// The new library of a cleaning: a unit of its own beside 41 and 42.
inline constexpr int kCleanedLibraryUnit = 43;
inline constexpr int kRecordBytes = 512;
inline constexpr int kWords = 128;
inline constexpr int kSlots = 14;
inline constexpr int kNameChars = 32;
inline constexpr int kHighestWord = 127;  // header word 128
inline constexpr int kLinkWord = 127;     // word 128 of a data or directory record
// Working-file first records at or above this are never saved.
inline constexpr int kSavedLimit = 10000000;
inline constexpr int kIoMessage = 107, kIoStatusMessage = 1352, kOpenFailedMessage = 99;

using Record = std::array<int, kWords>;

// status 0 done, -1 end of file, positive: the I/O status.
void readRecord(int unit, int record, Record& words, int& status);
void writeRecord(int unit, int record, const Record& words, int& status);

// The next-record word of a data record (stored byte-reversed).
int chainLink(const Record& words);
void setChainLink(Record& words, int next);

// Slot s (1..14) of a directory record.
std::string slotName(const Record& directory, int s);
void setSlotName(Record& directory, int s, std::string_view name);
inline int& slotFirst(Record& directory, int s) { return directory[111 + s]; }
inline int slotFirst(const Record& directory, int s) { return directory[111 + s]; }

// Messages 107 with the trace text and the file's name, then 1352 with the
// status.
void reportIo(std::string_view trace, std::string_view file, int status);
// Message n followed by the text, in the message window.
void tellUser(int message, std::string_view text);

// A name as a 32-character blank-padded field, upper-cased when asked.
std::string partName(std::string_view name, bool upper = false);

// A fresh header: no lists, highest record 1.
Record newHeader();
}  // namespace yv::parts

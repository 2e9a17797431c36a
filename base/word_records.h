#pragma once
// Word-record files: the program's own format for unformatted records of
// 4-byte words that read the same on any machine.
//
// A file begins with the magic "YVSQ" and holds records back to back, with no
// length or separator; each record is one to four fields, each field a run of
// 4-byte words stored most significant byte first. A double is two words, each
// reversed by itself. The reader must ask for the field sizes the writer wrote.
//
// Handles 1 to 20 come from a stack of free handles (1, 2, ... 20 at start; a
// closed handle is the next one given). Status words: 0 done, 1 failed,
// -1 end of file (reading; also an open of a file shorter than the magic),
// 2 not a word-record file (bad magic).
#include <cstddef>
#include <string>
#include <string_view>

inline constexpr int kWordRecordHandles = 20;
inline constexpr int kWordRecordRead = 1;
inline constexpr int kWordRecordWrite = 2;

// Opens the file named by the first `length` characters of the name (trailing
// blanks dropped). The handle the stack offers is written to `handle` even
// when the open fails; it is taken only for status 0 and -1.
void sqOpen(std::string_view name, int length, int mode, int& handle, int& status);

// Writes fields 1 to n (n from 1 to 4) in order, each word byte-reversed.
// Status 0 when every field is written, 1 when a write comes short (the later
// fields are not written).
void sqWriteRecord(int handle, int& status, int n, const void* field1, int bytes1,
                   const void* field2 = nullptr, int bytes2 = 0, const void* field3 = nullptr,
                   int bytes3 = 0, const void* field4 = nullptr, int bytes4 = 0);

// Reads fields 1 to n in order into the given addresses and reverses their
// words. Status 0 when all are read; a short field gives -1 at the end of the
// file, 1 for any other failure, and the later fields are not touched.
void sqReadRecord(int handle, int& status, int n, void* field1, int bytes1, void* field2 = nullptr,
                  int bytes2 = 0, void* field3 = nullptr, int bytes3 = 0, void* field4 = nullptr,
                  int bytes4 = 0);

// Closes the file; a non-zero flag then deletes it by its recorded name. The
// handle goes back on the stack. A file written through the handle replaces
// the file of its name only now, when every write, the flush and the rename
// succeeded; else the old file stays and Unit_Io_Status holds the failure.
void sqClose(int handle, int deleteFlag);

// Writes pending output, clears end-of-file and error state and positions the
// file at its first record, behind the magic.
void sqRewind(int handle);

// Reverses the byte order of each whole 4-byte word of the buffer in place;
// 1 to 3 trailing bytes stay as they are.
void swapBytes4(void* buffer, int byteCount);
// Swaps the two bytes of each whole 2-byte unit in place; gives the number of
// units.
int swapBytes2(void* buffer, int byteCount);

namespace yv {
// The file name recorded under a handle ("" when none was ever given).
std::string wordRecordFileName(int handle);
// True while the handle holds an open file.
bool wordRecordHandleOpen(int handle);
}  // namespace yv

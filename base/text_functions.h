#pragma once
// Null-safe text and memory functions and thin file and clock wrappers of the
// system layers. Texts are terminated 8-bit strings.
#include <cstddef>
#include <cstdint>

// Copies src over dst (at most capacity - 1 characters, then a terminator)
// when both are non-null and capacity > 0; gives dst, or null.
char* scStrCpy(char* dst, const char* src, std::size_t capacity);
// Appends src to the text in dst (the whole result within capacity
// characters, terminator included); gives dst, or null.
char* scStrCat(char* dst, const char* src, std::size_t capacity);
// The same for arrays, whose size is the capacity.
template <std::size_t N>
char* scStrCpy(char (&dst)[N], const char* src) {
  return scStrCpy(static_cast<char*>(dst), src, N);
}
template <std::size_t N>
char* scStrCat(char (&dst)[N], const char* src) {
  return scStrCat(static_cast<char*>(dst), src, N);
}
// 0 for the same pointer (two nulls included), 1 when one is null, else the
// locale comparison.
int scStrCmp(const char* a, const char* b);
int scStrLen(const char* text);
char* scStrChr(const char* text, int c);
char* scStrFindChar(const char* text, int c);
char* scStrStr(const char* text, const char* part);
char* scStrTok(char* text, const char* separators);
// At most n characters of src, the rest of the n filled with NUL; dst or null.
char* scStrNCpy(char* dst, const char* src, std::size_t n);
// Appends at most n characters of src and a terminator; dst or null.
char* scStrNCat(char* dst, const char* src, std::size_t n);
// Fills n bytes with the byte value; gives the four-byte fill pattern.
std::uint32_t scMemFill(void* block, int value, std::size_t n);
void scMemCopy(void* dst, const void* src, std::size_t n);

// File descriptors ("file handles" of the system layers).
int scReadBytes(int handle, void* buffer, int n);
int scWriteBytes(int handle, const void* buffer, int n);
// Open flags are those of open(2); names in either form (platform/files.h).
int scOpen(const char* name, int flags);
int scCreate(const char* name);
int scClose(int handle);
long scSeek(int handle, long offset, int whence);
int scRemove(const char* name);
int scMkDir(const char* name);
// Five 32-bit words: access time, status-change time, modification time,
// mode bits (low 16), size in bytes; 0, or -1 when the file cannot be examined.
int scFileInfo(const char* name, std::int32_t info[5]);
// Seconds since 1970 and seconds * 1000 + milliseconds; gives the second.
std::int32_t scMilliClock(std::int32_t words[2]);
// A new temporary name in the system's temporary folder or in a folder with a
// prefix (the file is not created); into the buffer of size characters.
char* scTempName(char* buffer, int size);
char* scTempNameIn(const char* folder, const char* prefix, char* buffer, int size);
const char* scSysErrText();
const char* scSystemName();
// Deletes a file of the new name, then renames; 0 done.
int scRename(const char* from, const char* to);
// Names of the current directory matching "*" (files and folders) that the
// checker accepts (gives 0 for), each in a new scMalloc block; gives the count.
int dir_picknames(void* client, char** names, int (*checker)(void* client, const char* name),
                  int maximum);
// Names of the current directory matching "*" + suffix, passing over the
// first skip names; gives the count stored.
int scListNames(void* ignored, char** names, const char* suffix, int maximum, int skip);
// Gives 0.5 (after an alert that it does nothing).
double scDRand();

/*
 * Wraps the C library's text, memory and descriptor calls, and adds temporary names, renaming and
 * directory lists. Names go through pl::nativePath before the open and mkdir calls made here, and
 * temporary names come back through pl::driveForm. The read and write loops join partial transfers
 * into one count. Both directory lists work on the current directory and hand out scMalloc blocks,
 * which pass to the caller.
 */
#include "base/text_functions.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

#include "base/memory.h"
#include "base/tracing.h"
#include "platform/files.h"
#include "platform/reading_files.h"
#include "platform/system.h"

char* scStrCpy(char* dst, const char* src, std::size_t capacity) {
  if (dst == nullptr || src == nullptr || capacity == 0) return nullptr;
  // One place is kept for the terminator: with capacity 4, "ABCDE" becomes "ABC". The memmove
  // allows src to overlap dst.
  const std::size_t n = std::min(std::strlen(src), capacity - 1);
  std::memmove(dst, src, n);
  dst[n] = '\0';
  return dst;
}

char* scStrCat(char* dst, const char* src, std::size_t capacity) {
  if (dst == nullptr || src == nullptr || capacity == 0) return nullptr;
  const std::size_t used = strnlen(dst, capacity);
  // No terminator within the capacity: the text is cut to capacity - 1 characters, nothing is
  // appended, and dst is still given.
  if (used >= capacity) {
    dst[capacity - 1] = '\0';
    return dst;
  }
  // With capacity 8 and "ABCDE" in dst, 8 - 1 - 5 leaves room for two characters of src.
  const std::size_t n = std::min(std::strlen(src), capacity - 1 - used);
  std::memmove(dst + used, src, n);
  dst[used + n] = '\0';
  return dst;
}

int scStrCmp(const char* a, const char* b) {
  if (a == b) return 0;
  // The result is 1 whichever side is null, so it tells a difference and not an order.
  if (a == nullptr || b == nullptr) return 1;
  return std::strcoll(a, b);
}

int scStrLen(const char* text) { return text == nullptr ? 0 : static_cast<int>(std::strlen(text)); }

// For c = 0 the text searched for is empty and the result is the start of text; scStrFindChar
// gives the terminator instead.
char* scStrChr(const char* text, int c) {
  if (text == nullptr) return nullptr;
  const char one[2] = {static_cast<char>(c), '\0'};
  return const_cast<char*>(std::strstr(text, one));
}

char* scStrFindChar(const char* text, int c) {
  return text == nullptr ? nullptr : const_cast<char*>(std::strchr(text, c));
}

char* scStrStr(const char* text, const char* part) {
  if (text == nullptr || part == nullptr) return nullptr;
  return const_cast<char*>(std::strstr(text, part));
}

// strtok writes terminators into text and keeps its place in static state: a null text goes on
// with the last one, and two texts cannot be split in turns.
char* scStrTok(char* text, const char* separators) { return std::strtok(text, separators); }

char* scStrNCpy(char* dst, const char* src, std::size_t n) {
  if (dst == nullptr || src == nullptr) return nullptr;
  const std::size_t len = strnlen(src, n);
  std::memmove(dst, src, len);
  // Nothing is left to fill when src has n or more characters, and dst then has no terminator: n =
  // 4 turns "ABCDE" into the bare "ABCD".
  std::memset(dst + len, 0, n - len);
  return dst;
}

// n limits what is taken from src and is not the size of dst, which needs room for its own text, n
// more characters and a terminator.
char* scStrNCat(char* dst, const char* src, std::size_t n) {
  if (dst == nullptr || src == nullptr) return nullptr;
  return std::strncat(dst, src, n);
}

// Writes whole patterns, then single bytes: n = 6 is one group of four and two more. For 0x41 the
// result is 0x41414141. The memcpy lets the block start at any address.
std::uint32_t scMemFill(void* block, int value, std::size_t n) {
  const std::uint32_t byte = static_cast<std::uint8_t>(value);
  const std::uint32_t pattern = byte | (byte << 8) | (byte << 16) | (byte << 24);
  auto* p = static_cast<unsigned char*>(block);
  std::size_t i = 0;
  for (; i + 4 <= n; i += 4) std::memcpy(p + i, &pattern, 4);
  for (; i < n; ++i) p[i] = static_cast<unsigned char>(byte);
  return pattern;
}

void scMemCopy(void* dst, const void* src, std::size_t n) { std::memmove(dst, src, n); }

int scReadBytes(int handle, void* buffer, int n) {
  if (n <= 0) return 0;
  int done = 0;
  while (done < n) {
    const ssize_t r =
        ::read(handle, static_cast<char*>(buffer) + done, static_cast<std::size_t>(n - done));
    // Bytes already read win over the error: the caller gets their count, and -1 only when there
    // were none. A count below n can thus mean the end of the file or an error.
    if (r < 0) return done > 0 ? done : -1;
    if (r == 0) break;
    done += static_cast<int>(r);
  }
  return done;
}

int scWriteBytes(int handle, const void* buffer, int n) {
  if (n <= 0) return 0;
  int done = 0;
  while (done < n) {
    const ssize_t r = ::write(handle, static_cast<const char*>(buffer) + done,
                              static_cast<std::size_t>(n - done));
    // A write of 0 bytes ends the loop like an error, as it would otherwise repeat without
    // progress.
    if (r <= 0) return done > 0 ? done : -1;
    done += static_cast<int>(r);
  }
  return done;
}

int scOpen(const char* name, int flags) {
  if (name == nullptr) return -1;
  // A file opened to be read never blocks and is a regular file.
  if ((flags & (O_ACCMODE | O_CREAT | O_TRUNC)) == O_RDONLY) return pl::openForReading(name);
  return ::open(pl::nativePath(name).c_str(), flags | O_CLOEXEC, 0666);
}

int scCreate(const char* name) {
  if (name == nullptr) return -1;
  return ::open(pl::nativePath(name).c_str(), O_RDWR | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
}

int scClose(int handle) { return ::close(handle); }

long scSeek(int handle, long offset, int whence) {
  return static_cast<long>(::lseek(handle, offset, whence));
}

int scRemove(const char* name) { return name != nullptr && pl::removeFile(name) ? 0 : -1; }

int scMkDir(const char* name) {
  if (name == nullptr) return -1;
  return ::mkdir(pl::nativePath(name).c_str(), 0777);
}

int scFileInfo(const char* name, std::int32_t info[5]) {
  if (name == nullptr) return -1;
  auto fi = pl::fileInfo(name);
  if (!fi) return -1;
  // On -1 the words are left as they were. Each value is cut to 32 bits, so the size holds up to
  // 2147483647.
  info[0] = static_cast<std::int32_t>(fi->times.accessSeconds);
  info[1] = static_cast<std::int32_t>(fi->times.changeSeconds);
  info[2] = static_cast<std::int32_t>(fi->times.writeSeconds);
  info[3] = static_cast<std::int32_t>(fi->mode & 0xFFFFu);
  info[4] = static_cast<std::int32_t>(fi->size);
  return 0;
}

std::int32_t scMilliClock(std::int32_t words[2]) {
  const std::int64_t ms = pl::wallMillis();
  words[0] = static_cast<std::int32_t>(ms / 1000);
  // Only the low 32 bits are kept, so the word wraps about every 49.7 days and can be negative:
  // 5000000000 ms gives 5000000 in the first word and 705032704 here.
  words[1] = static_cast<std::int32_t>(static_cast<std::uint32_t>(ms));
  return words[1];
}

namespace {
// Gives null and leaves the buffer alone when no file could be made. A name longer than size - 1
// characters is cut.
char* tempNameInto(const std::string& folder, const char* prefix, char* buffer, int size) {
  if (buffer == nullptr || size <= 0) return nullptr;
  const std::string made = pl::makeTempFile(folder, prefix != nullptr ? prefix : "");
  if (made.empty()) return nullptr;
  pl::removeFile(made);  // a name only: the caller creates the file
  scStrCpy(buffer, pl::driveForm(made).c_str(), static_cast<std::size_t>(size));
  return buffer;
}
}  // namespace

char* scTempName(char* buffer, int size) {
  return tempNameInto(pl::tempDirectory(), "tmp", buffer, size);
}

char* scTempNameIn(const char* folder, const char* prefix, char* buffer, int size) {
  return tempNameInto(folder != nullptr && *folder != '\0' ? folder : pl::tempDirectory(), prefix,
                      buffer, size);
}

const char* scSysErrText() { return "sys_errlist undefined."; }
const char* scSystemName() { return "Windows 3.1"; }

int scRename(const char* from, const char* to) {
  if (from == nullptr || to == nullptr) return -1;
  trcPrintf("scRename> from = %s, to = %s\n", from, to);
  // The two names must stand for different files, since the target is deleted before the rename.
  if (pl::exists(to)) pl::removeFile(to);
  return pl::renameFile(from, to) ? 0 : -1;
}

namespace {
// The entries go away with their list, so each name is copied out with its terminator: "AB" takes
// 3 bytes.
char* copyToBlock(const std::string& name) {
  const long size = static_cast<long>(name.size()) + 1;
  char* block = static_cast<char*>(scMalloc(size));
  std::memcpy(block, name.c_str(), static_cast<std::size_t>(size));
  return block;
}
}  // namespace

int dir_picknames(void* client, char** names, int (*checker)(void* client, const char* name),
                  int maximum) {
  if (checker == nullptr) {
    errLine("dir_picknames> no checker!");
    return 0;
  }
  int stored = 0;
  for (const auto& entry : pl::listDirectory(".", "*", true)) {
    // The limit is tested before the checker is called, so names needs room for maximum pointers
    // and no more.
    if (stored >= maximum) break;
    if (checker(client, entry.name.c_str()) == 0) names[stored++] = copyToBlock(entry.name);
  }
  return stored;
}

int scListNames(void* /*ignored*/, char** names, const char* suffix, int maximum, int skip) {
  const std::string pattern = std::string("*") + (suffix != nullptr ? suffix : "");
  int stored = 0;
  int passed = 0;
  for (const auto& entry : pl::listDirectory(".", pattern, true)) {
    if (stored >= maximum) break;
    // Only matching names count as passed: skip 2 and maximum 3 store the third to fifth match.
    if (passed < skip) {
      ++passed;
      continue;
    }
    names[stored++] = copyToBlock(entry.name);
  }
  return stored;
}

double scDRand() {
  trcAlert("scDRand", "doesn't do anything");
  return 0.5;
}

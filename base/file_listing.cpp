/*
 * Lists directories in two independent ways. The first keeps one listing for the whole process:
 * setting a directory only marks it fresh, the next request reads the disk, and later requests
 * hand out the stored entries. The second works on a FileList, which is filled and sorted once and
 * then stepped through, opening files until one holds the text. The text search uses a list of its
 * own for either a single step or a run over all matches, whose names it writes to a file.
 */
#include "base/file_listing.h"

#include <algorithm>
#include <cctype>
#include <fstream>

#include "base/directories.h"
#include "base/file_reading.h"
#include "base/fixed_text.h"
#include "base/host_path.h"
#include "base/safe_replace.h"
#include "platform/files.h"

namespace {

constexpr std::size_t kListDirectoryRoom = 255;

// The directory always ends in a backslash, which listNextFile relies on when it removes the last
// character. The entries and the position mean something only while fresh is false.
struct ListingState {
  std::string directory = ".\\";
  bool fresh = true;
  std::vector<pl::DirEntry> entries;
  std::size_t next = 0;
};

ListingState& listing() {
  static ListingState s;
  return s;
}

std::string lowered(std::string s) {
  // tolower is undefined for negative values, so a char above 127 must pass through unsigned char.
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

bool equalNoCase(const std::string& a, const std::string& b) { return lowered(a) == lowered(b); }

// In 64 bits this reaches about 292 years either side of zero.
long long nanos(std::int64_t seconds, std::int64_t ns) { return seconds * 1000000000LL + ns; }

std::string inDirectory(const std::string& directory, const std::string& name) {
  return pl::nativePath(directory) + "/" + name;
}

}  // namespace

namespace yv {

// Trailing blanks go before the backslash is added: "a/b" with two blanks after it becomes "a\b\".
// A null or blank directory becomes "\".
void setListDirectory(const char* directory, int length) {
  ListingState& s = listing();
  std::string d;
  for (int i = 0;
       directory && i < length && static_cast<std::size_t>(i) < kListDirectoryRoom && directory[i];
       ++i)
    d += directory[i] == '/' ? '\\' : directory[i];
  d = std::string(trimmedRight(d));
  if (d.empty() || d.back() != '\\') d += '\\';
  s.directory = d;
  s.fresh = true;
}

void listFromCurrent() { setListDirectory(".\\", 2); }

// The extension chooses the search pattern only on the first call of a listing, so keep to one
// extension until the directory is set again. After the last entry, further calls go on giving a
// blank field and 0.
void listNextFile(std::string& field, int& length, const std::string& extension) {
  ListingState& s = listing();
  const bool folders = extension == ".DIR" || extension == ".dir";
  if (s.fresh) {
    std::string dir = s.directory;
    dir.pop_back();
    s.entries = pl::listDirectory(dir.empty() ? "\\" : dir, folders ? "*.*" : "*" + extension);
    s.next = 0;
    s.fresh = false;
  }
  while (s.next < s.entries.size()) {
    const pl::DirEntry& e = s.entries[s.next++];
    if (e.name.empty() || e.name[0] == '.') continue;
    // A folder named "x.txt" is therefore not given as a ".txt" file.
    if (folders != e.info.isDirectory) continue;
    assignPadded(field, e.name);
    // A name of 20 characters in a field of 12 is cut, and the length is 12.
    length = static_cast<int>(std::min(e.name.size(), field.size()));
    return;
  }
  assignPadded(field, "");
  length = 0;
}

int fileListInit(FileList& list, const std::string& directory, const std::string& pattern,
                 int key) {
  list = FileList{};
  list.directory = directory;
  for (const pl::DirEntry& e : pl::listDirectory(directory, pattern)) {
    if (!e.info.isRegular) continue;
    list.entries.push_back({e.name, nanos(e.info.times.writeSeconds, e.info.times.writeNanos),
                            nanos(e.info.times.creationSeconds, e.info.times.creationNanos)});
  }
  // Keys other than 1 and 2 sort by name. The sort is stable, so files with equal times keep the
  // order of the directory listing.
  auto byKey = [key](const FileList::Entry& a, const FileList::Entry& b) {
    if (key == 1) return a.writeTime < b.writeTime;
    if (key == 2) return a.creationTime < b.creationTime;
    return lowered(a.name) < lowered(b.name);
  };
  std::stable_sort(list.entries.begin(), list.entries.end(), byKey);
  return static_cast<int>(list.entries.size());
}

int fileListNext(FileList& list, const std::string& startName, int direction,
                 const std::string& text, int caseFlag, std::string& result) {
  const int count = static_cast<int>(list.entries.size());
  // One place outside the list, so that the first step lands on an end: with 3 entries, forwards
  // begins at 0 and backwards at 2. A start name not in the list begins there too.
  int index = direction > 0 ? -1 : count;
  if (!startName.empty()) {
    // The stored index tells apart names that differ only in case. The scan below would settle on
    // the later of "A.txt" and "a.txt" each time, and a backward run would find the first again
    // and again.
    if (!list.lastMatch.empty() && equalNoCase(startName, list.lastMatch)) {
      index = list.lastIndex;
    } else {
      for (int i = 0; i < count; ++i)
        if (equalNoCase(list.entries[static_cast<std::size_t>(i)].name, startName)) index = i;
    }
  }
  const int step = direction > 0 ? 1 : -1;
  for (int i = index + step; i >= 0 && i < count; i += step) {
    const std::string& name = list.entries[static_cast<std::size_t>(i)].name;
    if (fileContainsText(inDirectory(list.directory, name), text, caseFlag)) {
      list.lastMatch = name;
      list.lastIndex = i;
      result = name;
      return 1;
    }
  }
  return 0;
}

void fileListFree(FileList& list) { list = FileList{}; }

FileList& globalFileList() {
  static FileList list;
  return list;
}

}  // namespace yv

// Lines are compared one at a time, so a text that spans a line break is not found. A file that
// can't be opened counts as not holding the text.
bool fileContainsText(const std::string& fileName, const std::string& text, int caseFlag) {
  yv::ReadStream in(fileName);
  if (!in) return false;
  const std::string wanted = caseFlag ? text : lowered(text);
  std::string line;
  while (std::getline(in, line)) {
    if (!caseFlag) line = lowered(line);
    if (line.find(wanted) != std::string::npos) return true;
  }
  return false;
}

int findFilesWithText(const std::string& directory, const std::string& pattern,
                      const std::string& startName, int mode, const std::string& text, int caseFlag,
                      std::string& result) {
  // Mode -12 gives magnitude 12, list mode, key 1 and direction -1: all matches, the last written
  // first. Mode 2 is one step forwards by the same key.
  const int magnitude = mode < 0 ? -mode : mode;
  const bool listMode = magnitude >= 11 && magnitude <= 13;
  if (!listMode && (magnitude < 1 || magnitude > 3)) return -1;
  const int key = (listMode ? magnitude - 10 : magnitude) - 1;
  const int direction = mode > 0 ? 1 : -1;

  yv::FileList list;
  if (yv::fileListInit(list, directory, pattern, key) == 0) {
    // The listing is made anew even when it names nothing: an old one left
    // in its place would be read as this search's result.
    if (listMode && yv::writeWholeFile(std::string(yv::usedFileName(result)), "") != 0) return -1;
    return 0;
  }
  if (!listMode) {
    std::string found;
    const int r = yv::fileListNext(list, startName, direction, text, caseFlag, found);
    if (r == 1) result = found;
    return r;
  }
  int written = 0;
  std::string listing, from, found;
  // Each match is the start of the next step. The caller's start name plays no part here, and the
  // names are gathered first so that the list file isn't written during the search.
  while (yv::fileListNext(list, from, direction, text, caseFlag, found) == 1) {
    listing += found + '\n';
    ++written;
    from = found;
  }
  return yv::writeWholeFile(std::string(yv::usedFileName(result)), listing) == 0 ? written : -1;
}

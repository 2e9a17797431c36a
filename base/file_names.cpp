/*
 * Takes paths apart and rebuilds them as text for callers with fixed character buffers. Inputs
 * become strings, small helpers find the folder, name or extension, and put copies the result only
 * when it fits with its NUL. Both slashes are understood, but an added separator is a backslash.
 * Functions that change a path in place test the size first and leave a path that would grow too
 * long as it was; those with a separate output empty it instead. The disk is consulted only to
 * recognise a directory, to find a file or to remove one.
 */
#include "base/file_names.h"

#include <cstring>
#include <vector>

#include "base/directories.h"
#include "base/fixed_text.h"
#include "platform/files.h"

namespace {
// Counted without the NUL, so a result of 260 characters needs a buffer of 261.
constexpr std::size_t kResolvedLimit = 260;

bool isSeparator(char c) { return c == '\\' || c == '/'; }

// The size includes the NUL: "abc" needs 4. With no buffer or no room at all, nothing is written.
bool put(const std::string& text, char* out, int size) {
  if (out == nullptr || size <= 0) return false;
  if (text.size() + 1 > static_cast<std::size_t>(size)) {
    out[0] = '\0';
    return false;
  }
  std::memcpy(out, text.c_str(), text.size() + 1);
  return true;
}

std::string text(const char* p) { return p != nullptr ? std::string(p) : std::string(); }

// Gives 5 for "C:\a\b.txt", 2 for "C:b.txt" and 0 for "b.txt".
std::size_t nameStart(const std::string& path) {
  const auto sep = path.find_last_of("\\/");
  if (sep != std::string::npos) return sep + 1;
  return pl::hasDriveLetter(path) ? 2 : 0;
}

// Either empty or ending in a separator, so a name can be appended directly; "C:b.txt" gives
// "C:\".
std::string folder(const std::string& path) {
  std::string f = path.substr(0, nameStart(path));
  if (!f.empty() && !isSeparator(f.back())) f += '\\';
  return f;
}

std::string nameExt(const std::string& path) { return path.substr(nameStart(path)); }

// The point belongs to the extension and the last one counts: "a.tar.gz" gives ".gz". Points in
// folder names are ignored, as only the name is searched.
std::string extension(const std::string& path) {
  const std::string name = nameExt(path);
  const auto dot = name.rfind('.');
  return dot == std::string::npos ? std::string() : name.substr(dot);
}

std::string withoutExtension(const std::string& path) {
  const std::string name = nameExt(path);
  const auto dot = name.rfind('.');
  return dot == std::string::npos ? name : name.substr(0, dot);
}

// If "C:\data" is an existing directory the result is "C:\data\", otherwise "data" is taken for a
// file name and the result is "C:\".
std::string folderOrDirectory(const std::string& path) {
  if (!path.empty() && isDirectory(path.c_str())) {
    return isSeparator(path.back()) ? path : path + "\\";
  }
  return folder(path);
}

// "." and ".." of a path in the drive form resolved.
std::string normalised(const std::string& path) {
  std::string prefix;
  std::size_t pos = 0;
  if (pl::hasDriveLetter(path)) {
    prefix = path.substr(0, 2);
    pos = 2;
  }
  const bool rooted = pos < path.size() && isSeparator(path[pos]);
  std::vector<std::string> parts;
  std::string part;
  // Runs one place past the end so that the last part is closed like the others. Empty parts are
  // dropped, which merges doubled separators.
  for (std::size_t i = pos; i <= path.size(); ++i) {
    if (i == path.size() || isSeparator(path[i])) {
      if (part == "..") {
        // With nothing left to remove, ".." is dropped: "C:\a\..\..\b" becomes "C:\b".
        if (!parts.empty()) parts.pop_back();
      } else if (!part.empty() && part != ".") {
        parts.push_back(part);
      }
      part.clear();
    } else {
      part += path[i];
    }
  }
  std::string result = prefix + (rooted ? "\\" : "");
  for (std::size_t i = 0; i < parts.size(); ++i) result += (i ? "\\" : "") + parts[i];
  // A bare root already ends in its separator, so one is put back only after a part.
  if (!path.empty() && isSeparator(path.back()) && !parts.empty()) result += '\\';
  return result;
}
}  // namespace

bool pathFolder(const char* path, char* out, int size) {
  return put(folder(text(path)), out, size);
}

bool folderOf(const char* path, char* out, int size) {
  return put(folderOrDirectory(text(path)), out, size);
}

bool pathExtension(const char* path, char* out, int size) {
  return put(extension(text(path)), out, size);
}
bool pathNameExt(const char* path, char* out, int size) {
  return put(nameExt(text(path)), out, size);
}
bool pathName(const char* path, char* out, int size) {
  return put(withoutExtension(text(path)), out, size);
}

bool hasDrive(const char* path) { return path != nullptr && pl::hasDriveLetter(path); }

bool addDefaultExtension(char* path, int size, const char* ext) {
  const std::string p = text(path);
  // A lone point at the end counts as an extension, so "x." is left alone.
  if (!extension(p).empty()) return true;
  std::string e = text(ext);
  if (!e.empty() && e[0] != '.') e.insert(e.begin(), '.');
  const std::string result = p + e;
  if (result.size() + 1 > static_cast<std::size_t>(size)) return false;
  return put(result, path, size);
}

// Looks for a point in the whole path, folders included, and appends the addition as given,
// without supplying a point.
bool addExtensionIfNoPoint(char* path, int size, const char* addition) {
  const std::string p = text(path);
  if (p.find('.') != std::string::npos) return true;
  const std::string result = p + text(addition);
  if (result.size() + 1 > static_cast<std::size_t>(size)) return false;
  return put(result, path, size);
}

// Only a point four places from the end marks an extension to replace. With "dat", "a.txt" becomes
// "a.dat" and "a.c" becomes "a.c.dat"; ext is given without its point.
bool setExtension(char* path, int size, const char* ext) {
  std::string p = text(path);
  if (p.size() >= 4 && p[p.size() - 4] == '.') {
    p.resize(p.size() - 3);
  } else {
    p += '.';
  }
  p += text(ext);
  if (p.size() + 1 > static_cast<std::size_t>(size)) return false;
  return put(p, path, size);
}

// Only a separator ends the folder here, so for "C:b.txt" the result is the new name alone.
bool replaceFileName(char* path, int size, const char* name) {
  const std::string p = text(path);
  const auto sep = p.find_last_of("\\/");
  const std::string result =
      (sep == std::string::npos ? std::string() : p.substr(0, sep + 1)) + text(name);
  if (result.size() + 1 > static_cast<std::size_t>(size)) return false;
  return put(result, path, size);
}

// The folder path needs its closing separator: "C:\a" with "x\b.txt" gives "C:\b.txt", because "a"
// is taken for a name.
bool joinFolderAndName(const char* folderPath, const char* namePath, char* out, int size) {
  return put(folder(text(folderPath)) + nameExt(text(namePath)), out, size);
}

bool resolvePath(const char* base, const char* path, char* out, int size) {
  const std::string b = text(base), p = text(path);
  std::string result;
  // A path with a drive is taken as it stands, with any ".." left in.
  if (pl::hasDriveLetter(p)) {
    result = p;
  } else if (!p.empty() && isSeparator(p[0])) {
    // A base without a drive is a Linux path: "/..." is whole already.
    result = pl::hasDriveLetter(b) ? b.substr(0, 2) + p : p;
  } else {
    // With base "C:\data\main.cfg", a file, "..\x.txt" becomes "C:\x.txt".
    result = normalised(folderOrDirectory(b) + p);
  }
  if (result.size() > kResolvedLimit) {
    put(std::string(), out, size);
    return false;
  }
  return put(result, out, size);
}

// Gives 0 both for a missing file, with out untouched, and for a buffer too small, with out
// emptied when it has any room.
int findBesideBase(const char* base, const char* path, char* out, int size) {
  const std::string candidate = folder(text(base)) + nameExt(text(path));
  if (!fileExists(candidate.c_str())) return 0;
  return put(candidate, out, size) ? 1 : 0;
}

bool displayName(const char* path, char* out, int size) { return put(text(path), out, size); }

// Trailing blanks are padding, not part of the name; a blank name removes nothing. The outcome
// isn't reported to the caller.
void removeFile(const std::string& name) {
  const std::string used(yv::trimmedRight(name));
  if (!used.empty()) pl::removeFile(used);
}

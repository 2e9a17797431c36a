#pragma once
// Profile (INI) files with the semantics of the usual profile API:
//  - "[section]" lines open sections, "key=value" lines hold values; section
//    and key names are compared without regard to case; blanks around names
//    and values are cut, and a value in a matching pair of quotes loses them;
//  - a missing file, section or key gives the default;
//  - writing creates the file (not its folder) on the first write; a missing
//    section is appended at the end of the file, a missing key at the end of
//    its section;
//  - writing with no key deletes the whole section, with no value deletes the
//    key; with neither section, key nor value it only flushes (every write goes
//    to disk at once, so there is nothing to flush);
//  - comment lines (";" or "#"), blank lines and every line not touched keep
//    their place and their text when the file is rewritten.
// File names may be in the drive form or Linux paths (see platform/files.h).
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pl {

// The value of a key, or the default when the file, section or key is missing.
std::string profileGetString(std::string_view file, std::string_view section, std::string_view key,
                             std::string_view defaultValue);
// The integer value of a key: an optional sign and the leading decimal digits
// (text that is no number reads as 0); the default when the key is missing.
int profileGetInt(std::string_view file, std::string_view section, std::string_view key,
                  int defaultValue);
// True when the key is present (with any value, empty included).
bool profileHasKey(std::string_view file, std::string_view section, std::string_view key);
// Names of the sections and of the keys of one section, in file order.
std::vector<std::string> profileSections(std::string_view file);
std::vector<std::string> profileKeys(std::string_view file, std::string_view section);

// A profile read once, for a reader that takes many keys of one file: each
// lookup gives what profileGetString and profileGetInt would give for the
// file as it was read, without reading it again.
class ProfileSnapshot {
 public:
  explicit ProfileSnapshot(std::string_view file);
  std::optional<std::string> value(std::string_view section, std::string_view key) const;
  int intValue(std::string_view section, std::string_view key, int defaultValue) const;
  // The number of keys of the section (0 when there is none).
  std::size_t keyCount(std::string_view section) const;

 private:
  // By section and key name in lower case; the first section of a name and
  // its first key of a name, as the lookups of a file find them.
  std::map<std::string, std::map<std::string, std::string>> sections_;
};

// Writes, deletes or flushes as described above; a missing optional is the
// null argument of the profile API. False when the file cannot be written:
// the file is then as it was (profileLastWriteFailure says why). A write
// replaces the file through a private copy beside it (platform/
// replace_files.h): mode, group and a symbolic link are kept.
// Why the last profileWrite failed: the errno and the file's Linux path
// (error 0 after one that succeeded).
struct ProfileWriteFailure {
  int error = 0;
  std::string path;
};
const ProfileWriteFailure& profileLastWriteFailure();

bool profileWrite(std::string_view file, std::optional<std::string_view> section,
                  std::optional<std::string_view> key, std::optional<std::string_view> value);

}  // namespace pl

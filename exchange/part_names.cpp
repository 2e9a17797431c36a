// The part name of a block: the name of the part file (or sub-drawing) the
// engine writes for it, made from the block's name so that it is a file
// name on every system the files may go to and unique within the import.
#include <algorithm>
#include <cctype>
#include <cstdio>
#include <string>
#include <unordered_map>
#include <unordered_set>

#include "base/directories.h"
#include "base/text_case.h"
#include "exchange/block_table.h"
#include "exchange/dxf_blocks.h"

namespace {

namespace bt = yv::block_table;

// A unit opens paths of at most this many characters; the part file's
// path is the work folder, the part-file folder, the name, a counter of
// four digits, ".DF3" and, while it is written, the hidden copy's marks.
constexpr std::size_t kUnitPathChars = 255;
constexpr std::size_t kCounterAndExtensionChars = 8;
constexpr std::size_t kFewestPartChars = 8;
// A file name (one folder's entry) holds at most 255 characters; the part
// file is first written as a hidden copy beside it, a dot in front and a
// suffix of ten characters behind.
constexpr std::size_t kFileNameChars = 255, kCopyChars = 11;
constexpr const char* kDefaultPartFolder = "DF3\\";

// The characters of a part name that leave its file's path openable.
std::size_t partNameRoom() {
  const std::string& folder = Dxf_Block_State.partFolder;
  const std::size_t used =
      yv::workDir().size() +
      (folder.empty() ? std::string(kDefaultPartFolder).size() : folder.size()) +
      kCounterAndExtensionChars + kCopyChars;
  const std::size_t room = used < kUnitPathChars ? kUnitPathChars - used : 0;
  const std::size_t entry = kFileNameChars - kCopyChars - kCounterAndExtensionChars;
  return std::clamp(std::min(room, entry), kFewestPartChars,
                    static_cast<std::size_t>(bt::kMaxPartChars));
}

bool isDigitIn(char c, char first, char last) { return c >= first && c <= last; }

// The names the file system keeps for devices: AUX, CON, PRN, LPT1..LPT9,
// COM1..COM4, in any case.
bool isDeviceName(const std::string& name) {
  const std::string u = yv::upperCase(name);
  if (u == "AUX" || u == "CON" || u == "PRN") return true;
  if (u.size() != 4) return false;
  const std::string stem = u.substr(0, 3);
  if (stem == "LPT") return isDigitIn(u[3], '1', '9');
  if (stem == "COM") return isDigitIn(u[3], '1', '4');
  return false;
}

// "*" becomes "X", "." a blank, a backslash and the character after it
// that character alone; "+" is dropped.
std::string folded(const std::string& name) {
  std::string out;
  out.reserve(name.size());
  for (std::size_t i = 0; i < name.size(); ++i) {
    const char c = name[i];
    if (c == '*') {
      out += 'X';
    } else if (c == '.') {
      out += ' ';
    } else if (c == '\\') {
      if (i + 1 < name.size()) out += name[++i];
    } else if (c != '+') {
      out += c;
    }
  }
  while (!out.empty() && out.back() == ' ') out.pop_back();
  return out;
}

// Part names are compared as file names of a system that ignores case.
bool inUse(const std::string& part) {
  return Rdwg_Block_Table.partKeys.count(yv::upperCase(part)) != 0;
}

}  // namespace

std::string rdwg_make_part_name(const std::string& name) {
  // A long name is cut so that its part file can still be opened.
  const std::string base = folded(name.substr(0, partNameRoom()));
  std::string part = isDeviceName(base) ? base + bt::kDeviceSuffix : base;
  if (!inUse(part)) return part;
  // The counters below the one kept for this name are all in use: the
  // names in use only grow within an import.
  unsigned& counter = Rdwg_Block_Table.nextCounter[yv::upperCase(base)];
  do {
    char digits[16];
    std::snprintf(digits, sizeof digits, "%04u", counter++);
    part = base + digits;
  } while (inUse(part));
  return part;
}

void rdwg_keep_part_name(const std::string& part) {
  Rdwg_Block_Table.partKeys.insert(yv::upperCase(part));
}

#include "platform/profile.h"

#include <strings.h>

#include <cctype>
#include <cstdlib>
#include <fstream>

#include "platform/files.h"
#include "platform/reading_files.h"
#include "platform/replace_files.h"
#include "platform/system.h"

namespace pl {
namespace {

std::string_view trim(std::string_view text) {
  const auto first = text.find_first_not_of(" \t\r");
  if (first == std::string_view::npos) return {};
  const auto last = text.find_last_not_of(" \t\r");
  return text.substr(first, last - first + 1);
}

// An empty name (a line "=v") has no characters to compare and may have no
// storage at all.
bool sameName(std::string_view a, std::string_view b) {
  return a.size() == b.size() && (a.empty() || ::strncasecmp(a.data(), b.data(), a.size()) == 0);
}

std::string lowerName(std::string_view name) {
  std::string out(name);
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

// An optional sign and the leading decimal digits (text that is no number
// reads as 0).
int intOf(const std::string& value) {
  const char* p = value.c_str();
  bool negative = false;
  if (*p == '-' || *p == '+') negative = *p++ == '-';
  long long number = 0;
  while (*p >= '0' && *p <= '9') {
    number = number * 10 + (*p++ - '0');
    if (number > 0xFFFFFFFFLL) break;
  }
  return static_cast<int>(negative ? -number : number);
}

bool isComment(std::string_view line) {
  const auto t = trim(line);
  return !t.empty() && (t.front() == ';' || t.front() == '#');
}

// The section name of a "[name]" line.
std::optional<std::string_view> sectionOf(std::string_view line) {
  const auto t = trim(line);
  if (t.size() < 2 || t.front() != '[') return std::nullopt;
  const auto close = t.find(']');
  if (close == std::string_view::npos) return std::nullopt;
  return trim(t.substr(1, close - 1));
}

// Key and value of a "key=value" line.
std::optional<std::pair<std::string_view, std::string_view>> entryOf(std::string_view line) {
  if (isComment(line) || sectionOf(line)) return std::nullopt;
  const auto eq = line.find('=');
  if (eq == std::string_view::npos) return std::nullopt;
  return std::make_pair(trim(line.substr(0, eq)), trim(line.substr(eq + 1)));
}

std::string unquote(std::string_view value) {
  if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
      value.back() == value.front()) {
    value = value.substr(1, value.size() - 2);
  }
  return std::string(value);
}

// A file named without any folder lives in the system's folder.
std::string profilePath(std::string_view file) {
  if (file.find_first_of("/\\") == std::string_view::npos && !hasDriveLetter(file)) {
    return nativePath(systemFolder() + std::string(file));
  }
  return nativePath(file);
}

struct Lines {
  std::vector<std::string> lines;
  bool existed = false;
  // The line end the file was read with (its first line's), written back
  // the same; a new file gets the Linux one.
  const char* end = "\n";
};

Lines readLines(std::string_view file) {
  Lines result;
  ReadStream in(profilePath(file));
  if (!in) return result;
  result.existed = true;
  std::string line;
  while (std::getline(in, line)) {
    const bool crlf = !line.empty() && line.back() == '\r';
    if (result.lines.empty() && crlf) result.end = "\r\n";
    if (crlf) line.pop_back();
    // A byte-order mark some editors put at the start is not part of a name.
    if (result.lines.empty() && line.compare(0, 3, "\xEF\xBB\xBF") == 0) line.erase(0, 3);
    result.lines.push_back(line);
  }
  return result;
}

ProfileWriteFailure g_lastFailure;

// The whole file is written anew through a private copy beside it, so a
// failed write leaves the file as it was (its mode, group and link kept).
bool writeLines(std::string_view file, const Lines& text) {
  const std::string path = profilePath(file);
  std::string bytes;
  for (const auto& line : text.lines) bytes.append(line).append(text.end);
  const int error = replaceFileContent(path, bytes);
  g_lastFailure = error == 0 ? ProfileWriteFailure{} : ProfileWriteFailure{error, path};
  return error == 0;
}

// Index range [begin, end) of a section's body (after its head line), or
// nullopt; head receives the index of the "[section]" line.
std::optional<std::pair<std::size_t, std::size_t>> findSection(
    const std::vector<std::string>& lines, std::string_view section, std::size_t* head = nullptr) {
  for (std::size_t i = 0; i < lines.size(); ++i) {
    auto name = sectionOf(lines[i]);
    if (!name || !sameName(*name, section)) continue;
    std::size_t end = i + 1;
    while (end < lines.size() && !sectionOf(lines[end])) ++end;
    if (head != nullptr) *head = i;
    return std::make_pair(i + 1, end);
  }
  return std::nullopt;
}

std::optional<std::size_t> findKey(const std::vector<std::string>& lines,
                                   std::pair<std::size_t, std::size_t> range,
                                   std::string_view key) {
  for (std::size_t i = range.first; i < range.second; ++i) {
    auto entry = entryOf(lines[i]);
    if (entry && sameName(entry->first, key)) return i;
  }
  return std::nullopt;
}

std::optional<std::string> lookup(std::string_view file, std::string_view section,
                                  std::string_view key) {
  const Lines l = readLines(file);
  auto range = findSection(l.lines, section);
  if (!range) return std::nullopt;
  auto at = findKey(l.lines, *range, key);
  if (!at) return std::nullopt;
  return unquote(entryOf(l.lines[*at])->second);
}

}  // namespace

std::string profileGetString(std::string_view file, std::string_view section, std::string_view key,
                             std::string_view defaultValue) {
  auto value = lookup(file, section, key);
  return value ? *value : std::string(defaultValue);
}

int profileGetInt(std::string_view file, std::string_view section, std::string_view key,
                  int defaultValue) {
  auto value = lookup(file, section, key);
  return value ? intOf(*value) : defaultValue;
}

bool profileHasKey(std::string_view file, std::string_view section, std::string_view key) {
  return lookup(file, section, key).has_value();
}

std::vector<std::string> profileSections(std::string_view file) {
  std::vector<std::string> names;
  for (const auto& line : readLines(file).lines) {
    if (auto name = sectionOf(line)) names.emplace_back(*name);
  }
  return names;
}

std::vector<std::string> profileKeys(std::string_view file, std::string_view section) {
  std::vector<std::string> keys;
  const Lines l = readLines(file);
  if (auto range = findSection(l.lines, section)) {
    for (std::size_t i = range->first; i < range->second; ++i) {
      if (auto entry = entryOf(l.lines[i])) keys.emplace_back(entry->first);
    }
  }
  return keys;
}

ProfileSnapshot::ProfileSnapshot(std::string_view file) {
  std::map<std::string, std::string>* current = nullptr;
  for (const auto& line : readLines(file).lines) {
    if (auto name = sectionOf(line)) {
      // A later section of a name already seen is never looked into.
      const auto [at, fresh] = sections_.try_emplace(lowerName(*name));
      current = fresh ? &at->second : nullptr;
      continue;
    }
    if (current == nullptr) continue;
    if (auto entry = entryOf(line))
      current->try_emplace(lowerName(entry->first), unquote(entry->second));
  }
}

std::optional<std::string> ProfileSnapshot::value(std::string_view section,
                                                  std::string_view key) const {
  const auto s = sections_.find(lowerName(section));
  if (s == sections_.end()) return std::nullopt;
  const auto k = s->second.find(lowerName(key));
  if (k == s->second.end()) return std::nullopt;
  return k->second;
}

int ProfileSnapshot::intValue(std::string_view section, std::string_view key,
                              int defaultValue) const {
  const auto v = value(section, key);
  return v ? intOf(*v) : defaultValue;
}

std::size_t ProfileSnapshot::keyCount(std::string_view section) const {
  const auto s = sections_.find(lowerName(section));
  return s == sections_.end() ? 0 : s->second.size();
}

const ProfileWriteFailure& profileLastWriteFailure() { return g_lastFailure; }

bool profileWrite(std::string_view file, std::optional<std::string_view> section,
                  std::optional<std::string_view> key, std::optional<std::string_view> value) {
  g_lastFailure = {};
  if (!section) return true;  // flush only: every write is already on disk
  Lines l = readLines(file);
  std::size_t head = 0;
  auto range = findSection(l.lines, *section, &head);
  if (!key) {
    if (!range) return true;
    // The section goes with its head line and body; blank lines at the end of
    // the body that separate it from the next section go with it.
    l.lines.erase(l.lines.begin() + static_cast<std::ptrdiff_t>(head),
                  l.lines.begin() + static_cast<std::ptrdiff_t>(range->second));
    return writeLines(file, l);
  }
  if (!value) {
    if (!range) return true;
    auto at = findKey(l.lines, *range, *key);
    if (!at) return true;
    l.lines.erase(l.lines.begin() + static_cast<std::ptrdiff_t>(*at));
    return writeLines(file, l);
  }
  const std::string line = std::string(*key) + "=" + std::string(*value);
  if (!range) {
    if (!l.lines.empty() && !trim(l.lines.back()).empty()) l.lines.emplace_back();
    l.lines.push_back("[" + std::string(*section) + "]");
    l.lines.push_back(line);
    return writeLines(file, l);
  }
  if (auto at = findKey(l.lines, *range, *key)) {
    // The key keeps the spelling it has in the file.
    l.lines[*at] = std::string(entryOf(l.lines[*at])->first) + "=" + std::string(*value);
  } else {
    // After the section's last entry, so comments and blank separators that
    // follow it stay where they are.
    std::size_t insert = range->first;
    for (std::size_t i = range->first; i < range->second; ++i) {
      if (entryOf(l.lines[i])) insert = i + 1;
    }
    l.lines.insert(l.lines.begin() + static_cast<std::ptrdiff_t>(insert), line);
  }
  return writeLines(file, l);
}

}  // namespace pl

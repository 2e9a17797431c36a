#include "base/settings.h"

#include <strings.h>

#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>

#include "base/engine_reset.h"
#include "base/fixed_text.h"
#include "base/system_hooks.h"
#include "platform/profile.h"

YV_ENGINE_RECORD(int, Ini_Write_Blocked, 0);

namespace {

// Current file and section of the prof family.
std::string profFile;
std::string profSection;
int lastWriteError = 0;
YV_ENGINE_RESET_HOOK([] {
  lastWriteError = 0;
  profFile.clear();
  profSection.clear();
});

// A write that failed leaves the file as it was and says so, with the
// file's name and the reason.
bool written(bool ok) {
  const int error = ok ? 0 : pl::profileLastWriteFailure().error;
  lastWriteError = ok ? 0 : (error != 0 ? error : -1);
  if (!ok) {
    const auto& failure = pl::profileLastWriteFailure();
    yv::above::reportWriteError(failure.error, failure.path);
  }
  return ok;
}

bool empty(const char* text) { return text == nullptr || *text == '\0'; }

std::string orEmpty(const char* text) {
  return text != nullptr ? std::string(text) : std::string();
}

int copyOut(const std::string& value, char* buffer, int size) {
  if (buffer == nullptr || size <= 0) return 0;
  const std::size_t n = std::min(value.size(), static_cast<std::size_t>(size - 1));
  std::memcpy(buffer, value.data(), n);
  buffer[n] = '\0';
  return static_cast<int>(n);
}

std::string readValue(const std::string& file, const char* section, const char* key,
                      const char* defaultValue) {
  if (file.empty() || empty(section) || empty(key)) return orEmpty(defaultValue);
  return pl::profileGetString(file, section, key, orEmpty(defaultValue));
}

int writeProf(const std::string& key, const std::string& value) {
  if (profFile.empty() || profSection.empty() || key.empty()) return 1;
  return written(pl::profileWrite(profFile, profSection, key, value)) ? 0 : 1;
}

std::optional<double> scanDouble(const std::string& text) {
  double value = 0;
  if (std::sscanf(text.c_str(), "%lf", &value) == 1) return value;
  return std::nullopt;
}

}  // namespace

int iniReadString(const char* section, const char* key, const char* defaultValue, char* buffer,
                  int size, const char* file) {
  if (size == 0) {
    const std::string def = orEmpty(defaultValue);
    if (buffer != nullptr) std::memcpy(buffer, def.c_str(), def.size() + 1);
    return static_cast<int>(def.size());
  }
  return copyOut(readValue(orEmpty(file), section, key, defaultValue), buffer, size);
}

int iniReadInt(const char* section, const char* key, int defaultValue, const char* file) {
  if (empty(file) || empty(section) || empty(key)) return defaultValue;
  return pl::profileGetInt(file, section, key, defaultValue);
}

int iniWriteString(const char* section, const char* key, const char* value, const char* file) {
  if (Ini_Write_Blocked != 0 || empty(file)) return 0;
  if (empty(section) && empty(key) && empty(value)) {
    pl::profileWrite(file, std::nullopt, std::nullopt, std::nullopt);
    return 0;
  }
  // A section without a name is a section like any other.
  if (empty(key)) {
    written(pl::profileWrite(file, std::string_view(section), std::nullopt, std::nullopt));
  } else if (empty(value)) {
    written(pl::profileWrite(file, std::string_view(section), std::string_view(key), std::nullopt));
  } else {
    written(pl::profileWrite(file, std::string_view(section), std::string_view(key),
                             std::string_view(value)));
  }
  return 0;
}

int iniLastWriteError() { return lastWriteError; }

int profSetFile(const char* fileName) {
  profFile = orEmpty(fileName);
  return static_cast<int>(profFile.size()) + 1;
}

int profSetSection(const char* sectionName) {
  profSection = orEmpty(sectionName);
  return static_cast<int>(profSection.size()) + 1;
}

int profGetString(const char* key, const char* defaultValue, char* buffer, int size) {
  return copyOut(readValue(profFile, profSection.c_str(), key, defaultValue), buffer, size);
}

int profGetStringN(int number, const char* defaultValue, char* buffer, int size) {
  return profGetString(std::to_string(number).c_str(), defaultValue, buffer, size);
}

int profGetInt(const char* key, int defaultValue) {
  return iniReadInt(profSection.c_str(), key, defaultValue, profFile.c_str());
}

int profGetIntN(int number, int defaultValue) {
  return profGetInt(std::to_string(number).c_str(), defaultValue);
}

double profGetDouble(const char* key, double defaultValue) {
  char text[80];
  profGetString(key, "", text, sizeof text);
  return scanDouble(text).value_or(defaultValue);
}

double profGetDoubleN(int number, double defaultValue) {
  return profGetDouble(std::to_string(number).c_str(), defaultValue);
}

int profWriteString(const char* key, const char* value) {
  return writeProf(orEmpty(key), orEmpty(value));
}

int profWriteStringN(int number, const char* value) {
  return writeProf(std::to_string(number), orEmpty(value));
}

int profWriteInt(const char* key, int value) {
  return writeProf(orEmpty(key), std::to_string(value));
}

int profWriteDouble(const char* key, double value) {
  char text[64];
  std::snprintf(text, sizeof text, "%lf", value);
  return writeProf(orEmpty(key), text);
}

int profFindValue(const char* file, const char* section, const char* value) {
  profSetFile(file);
  profSetSection(section);
  const int count = profGetInt("num", 0);
  for (int i = 1; i <= count; ++i) {
    char entry[260];
    profGetStringN(i, "", entry, sizeof entry);
    if (value != nullptr && ::strcasecmp(entry, value) == 0) return i;
  }
  return 0;
}

void profGetMainInt(int defaultValue, int& value) {
  constexpr std::size_t kNameLimit = 119;
  std::string section(kTextSlotWidth, ' ');
  std::string key(kTextSlotWidth, ' ');
  int sectionLength = 0, keyLength = 0;
  yv::above::getTextSlot(5, section, sectionLength);
  yv::above::getTextSlot(6, key, keyLength);
  std::string s(
      yv::trimmedRight(section.substr(0, std::min<std::size_t>(kNameLimit, section.size()))));
  std::string k(yv::trimmedRight(key.substr(0, std::min<std::size_t>(kNameLimit, key.size()))));
  value = iniReadInt(s.c_str(), k.c_str(), defaultValue, yv::mainIniFile());
}

void readTraceSwitches(int& ftraceLevel, int& printTrace) {
  ftraceLevel = iniReadInt("miscellaneous", "ftrace", 0, yv::mainIniFile());
  printTrace = iniReadInt("miscellaneous", "ptrace", 0, yv::mainIniFile());
}

bool textIniHasSection(const char* text, const char* name) {
  if (text == nullptr || name == nullptr) return false;
  const std::string head = "[" + std::string(name) + "]";
  return std::strstr(text, head.c_str()) != nullptr;
}

bool textIniGetValue(std::FILE* stream, const char* key, char* value, int size) {
  if (stream == nullptr || key == nullptr) return false;
  char line[1024];
  while (readTextLineExpanded(stream, line, sizeof line) >= 0) {
    if (line[0] == '#') continue;
    if (line[0] == '[') return false;
    char* eq = std::strchr(line, '=');
    if (eq == nullptr) continue;
    *eq = ' ';
    const char* start = line;
    while (*start == ' ') ++start;
    const char* end = start;
    while (*end != '\0' && *end != ' ') ++end;
    if (std::string(start, end) != key) continue;
    std::string rest(eq + 1);
    const auto last = rest.find_last_not_of(" \t");
    rest.resize(last == std::string::npos ? 0 : last + 1);
    copyOut(rest, value, size);
    return true;
  }
  return false;
}

namespace {
int readLine(std::FILE* stream, char* buffer, int size, bool expandTabs) {
  if (stream == nullptr || buffer == nullptr || size <= 0) return -1;
  std::string line;
  int c = 0;
  bool any = false;
  while ((c = std::fgetc(stream)) != EOF) {
    any = true;
    if (c == '\n') break;
    if (c == '\t' && expandTabs) {
      do line += ' ';
      while (line.size() % 8 != 0);
      continue;
    }
    line += static_cast<char>(c);
  }
  if (!any) return -1;
  if (!line.empty() && line.back() == '\r') line.pop_back();
  return copyOut(line, buffer, size);
}
}  // namespace

int readTextLine(std::FILE* stream, char* buffer, int size) {
  return readLine(stream, buffer, size, false);
}

int readTextLineExpanded(std::FILE* stream, char* buffer, int size) {
  return readLine(stream, buffer, size, true);
}

namespace yv {

Ini_Snapshot::Ini_Snapshot(const std::string& file)
    : profile_(file.empty() ? nullptr : std::make_unique<pl::ProfileSnapshot>(file)) {}

Ini_Snapshot::~Ini_Snapshot() = default;

std::string Ini_Snapshot::text(const char* section, const std::string& key,
                               const std::string& defaultValue) const {
  if (!profile_ || empty(section) || key.empty()) return defaultValue;
  return profile_->value(section, key).value_or(defaultValue);
}

int Ini_Snapshot::number(const char* section, const char* key, int defaultValue) const {
  if (!profile_ || empty(section) || empty(key)) return defaultValue;
  return profile_->intValue(section, key, defaultValue);
}

int Ini_Snapshot::keys(const char* section) const {
  if (!profile_ || empty(section)) return 0;
  return static_cast<int>(profile_->keyCount(section));
}

}  // namespace yv

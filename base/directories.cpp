#include "base/directories.h"
#include "base/engine_reset.h"
#include "base/host_path.h"

#include <fcntl.h>
#include <strings.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstring>
#include <ctime>

#include "base/fixed_text.h"
#include "base/memory.h"
#include "base/settings.h"
#include "base/system_hooks.h"
#include "base/text_functions.h"
#include "base/tracing.h"
#include "platform/files.h"
#include "platform/profile.h"
#include "platform/reading_files.h"
#include "platform/system.h"

namespace {

// The section of the location file named after the edition and version.
constexpr const char* kEditionSection = "Yorvane 9.7";
constexpr const char* kInstallPrefix = "\\Program Files\\Yorvane\\";

struct Directories {
  std::string locationFile;
  std::string mainIni;
  bool installFilled = false;
  std::string install;
  bool workFilled = false;
  std::string work;
  std::string iniFiles;
  std::string second;
  std::string alternate;
};
Directories dirs;

std::string withBackslash(std::string dir) {
  if (dir.empty() || (dir.back() != '\\' && dir.back() != '/')) dir += '\\';
  return dir;
}

std::string withoutBackslash(std::string dir) {
  while (dir.size() > 1 && (dir.back() == '\\' || dir.back() == '/')) dir.pop_back();
  return dir;
}

// A configured directory text in the drive form: "?" as first character is
// the current drive; Linux paths are turned into the drive form.
std::string engineDirectory(std::string text) {
  if (!text.empty() && text[0] == '?') text[0] = 'c';
  if (!text.empty() && text[0] == '/') text = pl::driveForm(text);
  std::replace(text.begin(), text.end(), '/', '\\');
  return withBackslash(text);
}

std::string locationValue(const char* key, const char* editionKey) {
  if (dirs.locationFile.empty()) return std::string();
  std::string value = pl::profileGetString(dirs.locationFile, "Location", key, "");
  if (value.empty())
    value = pl::profileGetString(dirs.locationFile, kEditionSection, editionKey, "");
  return value;
}

bool startsWithNoCase(const std::string& text, const std::string& prefix) {
  return !prefix.empty() && text.size() >= prefix.size() &&
         ::strncasecmp(text.c_str(), prefix.c_str(), prefix.size()) == 0;
}

void fillInstall() {
  if (dirs.installFilled) return;
  std::string value;
  if (auto env = pl::getEnv("YV_INSTALL_DIR"); env && !env->empty()) value = *env;
  if (value.empty()) value = locationValue("YorvaneDir", "YOR2");
  if (value.empty()) value = pl::programFolder();
  dirs.install = engineDirectory(value);
  dirs.installFilled = true;
}

// The per-user work folder, made on first use with the installation's INI
// files copied into its INIFILES folder.
std::string defaultWorkFolder() {
  std::string base;
  if (auto xdg = pl::getEnv("XDG_DATA_HOME"); xdg && !xdg->empty() && (*xdg)[0] == '/') {
    base = *xdg;
  } else {
    base = pl::getEnv("HOME").value_or("/tmp") + "/.local/share";
  }
  const std::string work = base + "/yorvane/work";
  const std::string iniFiles = work + "/INIFILES";
  if (!pl::isDirectory(iniFiles)) {
    pl::makeDirectories(iniFiles);
    fillInstall();
    const std::string install = pl::nativePath(dirs.install);
    for (const auto& entry : pl::listDirectory(install, "*.INI")) {
      if (entry.info.isRegular)
        pl::copyFile(install + "/" + entry.name, iniFiles + "/" + entry.name, false);
    }
    for (const auto& entry : pl::listDirectory(install + "/INIFILES", "*")) {
      if (entry.info.isRegular) {
        pl::copyFile(install + "/INIFILES/" + entry.name, iniFiles + "/" + entry.name, false);
      }
    }
  }
  return work;
}

void fillWork() {
  if (dirs.workFilled) return;
  const std::string value = locationValue("WorkFileDir", "WorkFileDir");
  if (value.empty()) {
    dirs.work = engineDirectory(defaultWorkFolder());
  } else {
    dirs.work = engineDirectory(value);
    if (!pl::isDirectory(withoutBackslash(dirs.work))) Quit_No_Work_Directory(dirs.work.c_str());
  }
  dirs.iniFiles = dirs.work + "INIFILES\\";
  dirs.workFilled = true;
}

// Copies up to length - 1 characters and NUL-fills the rest.
int copyTerminated(const std::string& text, char* buffer, int length) {
  if (buffer == nullptr || length <= 0) return static_cast<int>(text.size());
  const std::size_t n = std::min(text.size(), static_cast<std::size_t>(length - 1));
  std::memcpy(buffer, text.data(), n);
  std::memset(buffer + n, 0, static_cast<std::size_t>(length) - n);
  return static_cast<int>(text.size());
}

std::string setDirectoryText(const char* text, int length, std::string& target) {
  if (length <= 0 || text == nullptr) {
    target.clear();
    return target;
  }
  std::string value(text, strnlen(text, static_cast<std::size_t>(length)));
  value = std::string(yv::trimmedRight(value));
  if (!value.empty() && value[0] == '/') value = pl::driveForm(value);
  target = value.empty() ? value : withBackslash(value);
  return target;
}

bool isAbsoluteName(const std::string& name) {
  return pl::hasDriveLetter(name) || (!name.empty() && (name[0] == '\\' || name[0] == '/'));
}

// The folder part of a path in the drive form, with its trailing backslash.
std::string folderOf(const std::string& path) {
  const auto sep = path.find_last_of("\\/");
  return sep == std::string::npos ? std::string() : path.substr(0, sep + 1);
}

}  // namespace

namespace yv {
const std::string& installDir() {
  fillInstall();
  return dirs.install;
}
const std::string& workDir() {
  fillWork();
  return dirs.work;
}
const std::string& iniFilesDir() {
  fillWork();
  return dirs.iniFiles;
}
const std::string& secondDir() { return dirs.second; }
const std::string& alternateDir() { return dirs.alternate; }
const std::string& writableDir() { return dirs.second.empty() ? workDir() : dirs.second; }
void resetDirectories() { dirs = Directories(); }
YV_ENGINE_RESET_HOOK(resetDirectories);
const char* mainIniFile() { return dirs.mainIni.c_str(); }
}  // namespace yv

void setDirectoryIniFile(const char* fileName) {
  dirs.locationFile = fileName != nullptr ? fileName : "";
  dirs.installFilled = false;
  dirs.workFilled = false;
  fillWork();
  fillInstall();
}

void setMainIniFile(const char* fileName) { dirs.mainIni = fileName != nullptr ? fileName : ""; }

int getInstallDir(char* buffer, int length) {
  return copyTerminated(yv::installDir(), buffer, length);
}

int getWorkDir(char* buffer, int length) { return copyTerminated(yv::workDir(), buffer, length); }

void getInstallDir(std::string& field, int& length) {
  yv::assignPadded(field, yv::installDir());
  length = static_cast<int>(std::min(field.size(), yv::installDir().size()));
}

void getWorkDir(std::string& field, int& length) {
  yv::assignPadded(field, yv::workDir());
  length = static_cast<int>(std::min(field.size(), yv::workDir().size()));
}

void copyInstallDir(std::string& text) { yv::assignPadded(text, yv::installDir()); }

void initInstallDir() { fillInstall(); }

void getWorkDirectory(char* buffer, int size) { copyTerminated(yv::workDir(), buffer, size); }

void setSecondDirectory(const char* text, int length) {
  setDirectoryText(text, length, dirs.second);
}

void setAlternateDirectory(const char* text, int length) {
  setDirectoryText(text, length, dirs.alternate);
}

int getTempDir(char* buffer, int& size) {
  if (size <= 0) return 0;
  const std::string dir = withBackslash(pl::driveForm(pl::tempDirectory()));
  copyTerminated(dir, buffer, size);
  size = static_cast<int>(std::min(dir.size(), static_cast<std::size_t>(size - 1)));
  return size;
}

void getModuleDir(char* buffer, int size, int& length) {
  const std::string dir = withBackslash(pl::driveForm(pl::programFolder()));
  copyTerminated(dir, buffer, size);
  length = static_cast<int>(std::min(dir.size(), static_cast<std::size_t>(std::max(size - 1, 0))));
}

void getProgramDir(char* buffer, int size, int mode) {
  if (buffer == nullptr || size <= 0) return;
  std::string dir;
  if (mode == 2) {
    dir = folderOf(std::string(buffer, strnlen(buffer, static_cast<std::size_t>(size))));
  } else {
    dir = withBackslash(pl::driveForm(pl::programFolder()));
  }
  copyTerminated(dir, buffer, size);
}

void getWindowsDir(char* buffer, int& length) {
  constexpr int kBuffer = 256;
  const std::string dir = withBackslash(pl::driveForm(pl::systemFolder()));
  copyTerminated(dir, buffer, kBuffer);
  length = static_cast<int>(std::min(dir.size(), static_cast<std::size_t>(kBuffer - 1)));
}

int getCurrentDirectory(char* buffer, int size) {
  const std::string dir = withoutBackslash(pl::driveForm(pl::currentDirectory()));
  if (buffer == nullptr || size <= static_cast<int>(dir.size())) return 0;
  copyTerminated(dir, buffer, size);
  return static_cast<int>(dir.size());
}

int chdirWork() { return pl::setCurrentDirectory(withoutBackslash(yv::workDir())) ? 0 : -1; }

void makeDirectory(const char* path, int& status) {
  if (path == nullptr || !pl::hasDriveLetter(path)) {
    status = -1;
    return;
  }
  status = pl::makeDirectory(path) ? 0 : -1;
}

int makeDirOnDrive(const char* path) {
  if (path == nullptr || !pl::hasDriveLetter(path)) return -1;
  if (pl::isDirectory(path)) return 0;
  return pl::makeDirectory(path) ? 0 : -1;
}

bool Is_Rooted_Path(std::string_view path) {
  const std::string_view used = yv::usedFileName(path);
  return pl::hasDriveLetter(used) || (!used.empty() && used.front() == '/');
}

void Create_Folder(std::string_view path, int& result) {
  const std::string used(yv::usedFileName(path));
  result = -1;
  if (!Is_Rooted_Path(used)) return;
  if (pl::isDirectory(used) || pl::makeDirectory(used)) result = pl::isDirectory(used) ? 0 : -1;
}

int dirExists(const char* path) { return path != nullptr && pl::isDirectory(path) ? 0 : -1; }

namespace {
// The completed name, or nothing when the name stays as it is.
std::optional<std::string> completedName(const std::string& given, int flag) {
  if (given.find(':') != std::string::npos) return std::nullopt;
  const auto first = given.find_first_not_of(' ');
  if (first == std::string::npos) return std::nullopt;
  const std::string name = given.substr(first);
  if (name[0] == '.') return std::nullopt;
  if (startsWithNoCase(name, kInstallPrefix)) {
    std::string result = yv::installDir() + name.substr(std::strlen(kInstallPrefix));
    std::replace(result.begin(), result.end(), '/', '\\');
    return result;
  }
  if (startsWithNoCase(name, yv::installDir()) || isAbsoluteName(name)) return std::nullopt;
  const std::string& base = (flag != 0 && !dirs.second.empty()) ? dirs.second : yv::workDir();
  if (startsWithNoCase(name, base)) return std::nullopt;
  return base + name;
}
}  // namespace

void expandFileName(char* name, int length, int flag) {
  if (name == nullptr || length <= 0) return;
  name[length - 1] = '\0';
  auto result = completedName(name, flag);
  if (!result) return;
  if (result->size() > static_cast<std::size_t>(length - 1)) {
    // A cut path would name another file: the name stays as it was.
    trcPrintf("expandFileName> %s does not fit %d characters\n", result->c_str(), length);
    return;
  }
  copyTerminated(*result, name, length);
}

void expandFileName(std::string& field, int flag) {
  const std::string name(yv::trimmedRight(field));
  auto result = completedName(name, flag);
  if (!result) return;
  if (result->size() > field.size()) {
    trcPrintf("expandFileName> %s does not fit %zu characters\n", result->c_str(), field.size());
    return;
  }
  yv::assignPadded(field, *result);
}

// A file opened to be read ("r", "rb") never blocks and is a regular file;
// other modes open as fopen does.
std::FILE* openNamed(const std::string& path, const char* mode) {
  const std::string_view m(mode);
  if (!m.empty() && m[0] == 'r' && m.find('+') == std::string_view::npos)
    return pl::openStreamForReading(path);
  return std::fopen(path.c_str(), mode);
}

std::FILE* openWorkFile(const char* name, const char* mode) {
  if (name == nullptr || mode == nullptr) return nullptr;
  const std::string n = name;
  if (isAbsoluteName(n)) return openNamed(yv::hostFileName(n), mode);
  std::vector<std::string> folders = {yv::workDir()};
  if (!dirs.alternate.empty()) folders.push_back(dirs.alternate);
  folders.push_back(yv::iniFilesDir());
  folders.push_back(yv::installDir());
  for (const auto& folder : folders) {
    if (std::FILE* f = openNamed(yv::hostFileName(withBackslash(folder) + n), mode)) return f;
  }
  return nullptr;
}

int locateFile(char* nameBuffer, int size) {
  if (nameBuffer == nullptr || size <= 0) return 0;
  const std::string name(nameBuffer, strnlen(nameBuffer, static_cast<std::size_t>(size)));
  if (pl::hasDriveLetter(name)) return 1;
  for (const std::string& folder : {yv::workDir(), yv::installDir()}) {
    const std::string full = folder + name;
    if (pl::isFile(full) && full.size() < static_cast<std::size_t>(size)) {
      copyTerminated(full, nameBuffer, size);
      return 1;
    }
  }
  return 0;
}

int openFileHandle(const char* name, const char* /*mode*/) {
  if (name == nullptr) return -1;
  int error = 0;
  for (const std::string& folder : {yv::workDir(), yv::installDir()}) {
    const int fd = pl::openForReading(yv::hostFileName(folder + name), &error);
    if (fd >= 0) return fd;
  }
  ctracePrintf("HFILE_ERROR:=%d\n", error);
  return -1;
}

void getEnvText(const std::string& name, std::string& value) {
  std::string n(yv::trimmedRight(name));
  if (n.size() > 255) n.resize(255);
  yv::assignPadded(value, pl::getEnv(n).value_or(""));
}

bool fileExists(const char* path) {
  return path != nullptr && *path != '\0' && pl::exists(path) && !pl::isDirectory(path);
}

bool isDirectory(const char* path) {
  return path != nullptr && *path != '\0' && pl::isDirectory(path);
}

int fileSize(const char* path) {
  if (path == nullptr) return 0;
  auto info = pl::fileInfo(path);
  if (!info || info->isDirectory) return 0;
  return static_cast<int>(std::min<std::uint64_t>(info->size, INT_MAX));
}

void fileModTime(const char* path, std::int64_t& seconds) {
  auto info = path != nullptr ? pl::fileInfo(path) : std::nullopt;
  seconds = info ? info->times.writeSeconds : 0;
}

int fileWriteTime(const char* path, std::uint32_t& low, std::uint32_t& high) {
  auto info = path != nullptr ? pl::fileInfo(path) : std::nullopt;
  if (!info) return -1;
  constexpr std::int64_t kSecondsFrom1601 = 11644473600LL;
  const std::uint64_t ticks =
      static_cast<std::uint64_t>(info->times.writeSeconds + kSecondsFrom1601) * 10000000ULL +
      static_cast<std::uint64_t>(info->times.writeNanos / 100);
  low = static_cast<std::uint32_t>(ticks);
  high = static_cast<std::uint32_t>(ticks >> 32);
  return 0;
}

namespace {
std::string calendarText(std::int64_t seconds) {
  if (seconds < 0) return std::string();
  auto t = pl::localTime(seconds);
  if (!t) return std::string();
  static const char* const days[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
  static const char* const months[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                       "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  char text[64];
  std::snprintf(text, sizeof text, "%s %s %02d %02d:%02d:%02d %d\n", days[t->weekday % 7],
                months[(t->month - 1) % 12], t->day, t->hour, t->minute, t->second, t->year);
  return text;
}
}  // namespace

void timeText(char* text, int size, std::int64_t& seconds) {
  copyTerminated(calendarText(seconds), text, size);
}

void localTimeText(char* text, int size, int& length) {
  const std::string now = calendarText(pl::wallSeconds());
  copyTerminated(now, text, size);
  length = static_cast<int>(now.size());
}

bool isCdDrive(const char* /*path*/) { return false; }

void driveLetters(std::string& text) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char letter = static_cast<char>('A' + i);
    text[i] = (i < 26 && pl::driveExists(letter)) ? letter : ' ';
  }
}

void diskSpace(char driveLetter, int& total, int& free) {
  auto space = pl::diskSpace(pl::driveRoot(driveLetter));
  total = space ? static_cast<int>(std::min<std::uint64_t>(space->totalBytes, INT_MAX)) : 0;
  free = space ? static_cast<int>(std::min<std::uint64_t>(space->freeBytes, INT_MAX)) : 0;
}

void systemKind(int& flag) { flag = 1; }

void Quit_No_Work_Directory(const char* directory) {
  char text[600];
  std::snprintf(
      text, sizeof text,
      "ERROR: Could not find Work File Directory\n\n( = %s )\n\nPlease re-install software",
      directory != nullptr ? directory : "");
  yv::above::showBox(text, "ERROR: Missing Work File Directory",
                     yv::box::Ok | yv::box::IconStop | yv::box::SystemModal);
  yv::fatalExit(yv::kMissingWorkDirExitCode);
}

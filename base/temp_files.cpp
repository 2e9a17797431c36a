#include "base/temp_files.h"

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <list>

#include "base/directories.h"
#include "base/memory.h"
#include "base/system_hooks.h"
#include "base/system_services.h"
#include "platform/files.h"

namespace {

constexpr int kOldPtaSeconds = 120;

std::string g_lastTempName;
// Locks held on this process's temporary files (shared: the file is in use).
std::list<pl::FileLock> g_tempLocks;

std::string folderWithoutBackslash(const char* folder) {
  std::string f = folder ? folder : "";
  while (f.size() > 1 && (f.back() == '\\' || f.back() == '/')) f.pop_back();
  return f;
}

std::string joined(const std::string& folder, const std::string& name) {
  return pl::nativePath(folder) + "/" + name;
}

// True when no process holds the file (an exclusive lock can be taken at once).
bool unheld(const std::string& path) {
  pl::FileLock probe;
  if (!probe.lock(path, true, false)) return false;
  probe.unlock();
  return true;
}

template <typename Keep>
void deleteMatching(const char* folder, const char* pattern, Keep keep) {
  const std::string dir = folderWithoutBackslash(folder);
  for (const pl::DirEntry& e : pl::listDirectory(dir, pattern ? pattern : "*")) {
    if (e.name == "." || e.name == ".." || e.info.isDirectory) continue;
    if (!keep(e)) pl::removeFile(joined(dir, e.name));
  }
}

}  // namespace

void makeTempFile(const char* prefix) {
  const std::string folder = yv::writableDir();
  int code = 0;
  const std::string name = pl::makeTempFile(folder, prefix ? prefix : "", &code);
  if (name.empty()) {
    char text[600], caption[40];
    std::snprintf(text, sizeof text, "Could not create temp file in directory\n\n%s",
                  folder.c_str());
    std::snprintf(caption, sizeof caption, "Error Code = %d", code);
    yv::above::showBox(text, caption, yv::box::Ok | yv::box::IconInformation);
    scErrorBox();
  } else {
    g_tempLocks.emplace_back().lock(name, false, false);
  }
  g_lastTempName = name;
  const std::string slot = name.substr(0, kTextSlotWidth);
  yv::above::setTextSlot(1, slot, static_cast<int>(slot.size()));
}

void makeTempPTA() { makeTempFile("PTA"); }

void reserveTempYVA() {
  makeTempFile("YVA");
  if (g_lastTempName.empty()) return;
  g_tempLocks.pop_back();  // the lock of the file made just now
  pl::removeFile(g_lastTempName);
}

void cleanOldPTA() {
  const auto now = std::chrono::system_clock::now();
  yv::cleanOldPtaAt(
      std::chrono::duration_cast<std::chrono::seconds>(now.time_since_epoch()).count());
}

// The parts-library work files are made in the directory for writable files,
// so that is where the old ones are looked for (also before the first one of
// this run is made).
void Delete_Pta_Temp_Files() { cleanOldPTA(); }

void deleteOldFiles(const char* folder, const char* pattern, int ageSeconds) {
  const auto now = std::chrono::system_clock::now();
  const auto limit =
      std::chrono::duration_cast<std::chrono::seconds>(now.time_since_epoch()).count() - ageSeconds;
  deleteMatching(folder, pattern,
                 [&](const pl::DirEntry& e) { return e.info.times.creationSeconds >= limit; });
}

void deleteFilesIn(const char* folder, const char* pattern) {
  deleteMatching(folder, pattern, [](const pl::DirEntry&) { return false; });
}

int removeFolder(const char* folder) {
  if (!folder || std::string(folder).size() < 3) return 0;
  deleteFilesIn(folder, "*.*");
  return pl::removeDirectory(folderWithoutBackslash(folder)) ? 1 : 0;
}

namespace yv {
const std::string& lastTempName() { return g_lastTempName; }

void cleanOldPtaAt(std::int64_t nowSeconds) {
  const std::int64_t limit = nowSeconds - kOldPtaSeconds;
  const std::string dir = folderWithoutBackslash(writableDir().c_str());
  deleteMatching(dir.c_str(), "PTA*.TMP", [&](const pl::DirEntry& e) {
    // A link is never followed: probing its lock would open (or create) a
    // file outside the folder, and its target is not a work file of ours.
    const std::string path = joined(dir, e.name);
    std::error_code ec;
    if (std::filesystem::is_symlink(std::filesystem::symlink_status(pl::nativePath(path), ec)) ||
        !e.info.isRegular)
      return true;
    return e.info.times.creationSeconds >= limit || !unheld(path);
  });
}
}  // namespace yv

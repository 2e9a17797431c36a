#include "viewer/profile.h"

#include <cstdio>

#include "platform/profile.h"
#include "platform/system.h"
#include "viewer/file_path.h"

namespace vz {
namespace {

// Buffers of the reads: they bound the longest value that can be read.
constexpr std::size_t kPathBuffer = 260;
constexpr std::size_t kStringBuffer = 1024;
constexpr std::size_t kNumberBuffer = 256;

}  // namespace

bool CProfile::setup(const std::string& appDirectory, const std::string& iniFile,
                     const std::string& resourceDirectory, const std::string& optionsFile) {
  appDirectory_ = appDirectory;
  iniFile_ = iniFile;
  resourceDirectory_ = resourceDirectory;
  optionsFile_ = optionsFile;
  return true;
}

std::string CProfile::read(const std::string& section, const std::string& key,
                           const char* defaultText, std::size_t bufferSize) const {
  std::string value = pl::profileGetString(iniFile_, section, key, defaultText);
  if (value.size() > bufferSize - 1) value.resize(bufferSize - 1);
  return value;
}

void CProfile::getResourcePath(const std::string& section, const std::string& key,
                               std::string& out) {
  const std::string value = read(section, key, "", kPathBuffer);
  CFilePath& path = CFilePath::instance();
  path.setPath(value);
  const bool relative = path.drive().empty() && (value.empty() || value.front() != '\\');
  CFilePath::release();
  out = relative ? resourceDirectory_ + value : value;
}

void CProfile::directoryOrFile(const std::string& section, const std::string& key, std::string& out,
                               const std::string& basePath, bool directory) {
  const std::string value = read(section, key, "", kPathBuffer);
  CFilePath& path = CFilePath::instance();
  path.setPath(value);
  out = path.fullPath();
  const bool noDrive = path.drive().empty();
  if (directory) appendSeparator(out, false);
  if (noDrive && (value.empty() || value.front() != '\\') && !basePath.empty()) {
    if (out.compare(0, 2, ".\\") == 0) out.erase(0, 2);
    path.setPath(basePath);
    std::string base = path.directory();
    appendSeparator(base, false);
    out = base + out;
  }
  CFilePath::release();
}

void CProfile::getDirectory(const std::string& section, const std::string& key, std::string& out,
                            const std::string& basePath) {
  directoryOrFile(section, key, out, basePath, true);
}

void CProfile::getFilePath(const std::string& section, const std::string& key, std::string& out,
                           const std::string& basePath) {
  directoryOrFile(section, key, out, basePath, false);
}

void CProfile::getString(const std::string& section, const std::string& key, std::string& out) {
  out = read(section, key, "", kStringBuffer);
}

int CProfile::getInt(const std::string& section, const std::string& key, int* value) {
  return std::sscanf(read(section, key, "0.0", kNumberBuffer).c_str(), "%d", value);
}

int CProfile::getFloat(const std::string& section, const std::string& key, float* value) {
  return std::sscanf(read(section, key, "0.0", kNumberBuffer).c_str(), "%f", value);
}

int CProfile::getDouble(const std::string& section, const std::string& key, double* value) {
  return std::sscanf(read(section, key, "0.0", kNumberBuffer).c_str(), "%lf", value);
}

int CProfile::getInt3(const std::string& section, const std::string& key, int* values) {
  return std::sscanf(read(section, key, "0, 0, 0", kNumberBuffer).c_str(), "%d, %d, %d", &values[0],
                     &values[1], &values[2]);
}

int CProfile::getDouble3(const std::string& section, const std::string& key, double* values) {
  return std::sscanf(read(section, key, "0.0, 0.0, 0.0", kNumberBuffer).c_str(), "%lf, %lf, %lf",
                     &values[0], &values[1], &values[2]);
}

bool CProfile::setInt(const std::string& section, const std::string& key, const int* value) {
  char text[kNumberBuffer];
  std::snprintf(text, sizeof text, "%d ", *value);
  return setString(section, key, text);
}

bool CProfile::setDouble(const std::string& section, const std::string& key, const double* value) {
  char text[kNumberBuffer];
  std::snprintf(text, sizeof text, "%lf ", *value);
  return setString(section, key, text);
}

bool CProfile::setDouble3(const std::string& section, const std::string& key,
                          const double* values) {
  char text[kStringBuffer];
  std::snprintf(text, sizeof text, "%lf, %lf, %lf", values[0], values[1], values[2]);
  return setString(section, key, text);
}

bool CProfile::setString(const std::string& section, const std::string& key,
                         const std::string& value) {
  return pl::profileWrite(iniFile_, section, key, value);
}

CProfile& CProfile::assign(const CProfile& other) {
  if (&other != this) *this = other;
  return *this;
}

CDllHandle::CDllHandle(const std::string& name) : handle(pl::loadLibrary(name)) {}

CDllHandle::~CDllHandle() {
  if (handle != nullptr) pl::freeLibrary(handle);
  handle = nullptr;
}

}  // namespace vz

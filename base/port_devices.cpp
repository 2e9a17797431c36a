#include "base/port_devices.h"

#include <algorithm>

#include "base/directories.h"
#include "base/settings.h"
#include "platform/ports.h"

namespace {
constexpr const char* kSection = "ports";
constexpr int kDefaultTabletTimeout = 2000, kDefaultWriteTimeout = 5000, kShortestTimeout = 10;
}  // namespace

namespace yv {

void choosePortDevice(const char* name) {
  char path[1024] = "";
  iniReadString(kSection, name, "", path, sizeof path, mainIniFile());
  pl::setPortDevice(name, path);
}

int tabletTimeoutMillis() {
  return std::max(kShortestTimeout,
                  iniReadInt(kSection, "TabletTimeout", kDefaultTabletTimeout, mainIniFile()));
}

int writeTimeoutMillis() {
  return std::max(kShortestTimeout,
                  iniReadInt(kSection, "WriteTimeout", kDefaultWriteTimeout, mainIniFile()));
}

}  // namespace yv

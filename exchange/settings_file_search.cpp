#include "exchange/settings_file_search.h"

#include "base/directories.h"

namespace {

bool isFullName(const std::string& name) {
  return name.size() > 1 && (name[1] == ':' || name[0] == '/' || name[0] == '\\');
}

}  // namespace

std::string dwg_find_settings_file(const std::string& name) {
  if (name.empty()) return {};
  if (isFullName(name)) return fileExists(name.c_str()) ? name : std::string();
  for (const std::string& folder :
       {yv::workDir(), yv::workDir() + "INIFILES\\", yv::installDir()}) {
    const std::string path = folder + name;
    if (!folder.empty() && fileExists(path.c_str())) return path;
  }
  return {};
}

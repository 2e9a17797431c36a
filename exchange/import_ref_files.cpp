/*
 * Looks up files named in a drawing by trying folders in a fixed order, the current import file's
 * folder first. Results are 1 or 0, and an empty base or name finds nothing.
 */
#include "exchange/import_ref_files.h"

#include "base/directories.h"
#include "base/file_names.h"
#include "exchange/import_file.h"
#include "exchange/import_open.h"

namespace {

constexpr int kPathRoom = 1024;

// The file of that name and extension in the folder of base, when it exists.
bool beside(const std::string& base, const std::string& name, std::string& path) {
  if (base.empty()) return false;
  char out[kPathRoom];
  if (findBesideBase(base.c_str(), name.c_str(), out, kPathRoom) != 1) return false;
  path = out;
  return true;
}

}  // namespace

int rdwg_find_ref_file(const std::string& name, std::string& path) {
  path.clear();
  if (name.empty()) return 0;
  if (beside(Dwg_Import_Paths.current, name, path)) return 1;
  if (beside(Dwg_Import_Paths.topLevel, name, path)) return 1;
  char out[kPathRoom];
  if (!resolvePath(Dwg_Import_Paths.current.c_str(), name.c_str(), out, kPathRoom)) return 0;
  // Filled before the existence test, so after a 0 the path can still hold a name with no file
  // behind it; only the result tells.
  path = out;
  return fileExists(path.c_str()) ? 1 : 0;
}

int rdwg_find_file_beside(const std::string& name, std::string& path) {
  path.clear();
  if (name.empty()) return 0;
  // A drive name whose file is missing falls through to the folder search.
  if (hasDrive(name.c_str()) && fileExists(name.c_str())) {
    path = name;
    return 1;
  }
  return beside(Dwg_Import_Paths.current, name, path) ? 1 : 0;
}

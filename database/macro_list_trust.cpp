/*
 * Resolves the file and the two allowed folders to canonical paths and accepts the file only when
 * its immediate parent equals one of them, so a file in a subfolder is refused, as is one that
 * cannot be resolved.
 */
#include "database/macro_list_trust.h"

#include <filesystem>
#include <system_error>

#include "base/host_path.h"
#include "database/file_name_forms.h"

namespace fs = std::filesystem;

namespace {

// The real folder of a folder text; empty when it cannot be resolved.
fs::path realFolder(const std::string& folder) {
  // An empty or all-blank folder text gives the empty path, which the caller skips.
  if (folder.find_first_not_of(' ') == std::string::npos) return {};
  std::error_code ec;
  fs::path real = fs::canonical(yv::hostFileName(folder), ec);
  return ec ? fs::path() : real;
}

}  // namespace

bool yv::text_file::inTrustedFolder(const std::string& hostPath) {
  std::error_code ec;
  const fs::path file = fs::canonical(hostPath, ec);
  if (ec) return false;
  const fs::path folder = file.parent_path();
  for (const std::string& trusted : {yv::names::installFolder(), yv::names::workFolder()}) {
    const fs::path real = realFolder(trusted);
    if (!real.empty() && real == folder) return true;
  }
  return false;
}

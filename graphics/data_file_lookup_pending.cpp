#include <string>

#include "base/bridge.h"
#include "base/directories.h"
#include "base/fixed_text.h"
#include "base/pending.h"
#include "graphics/data_file_lookup.h"

// The search-folder lookup is not built yet: the name itself, then the
// alternate, INIFILES and installation folders; no current drawing's folder,
// no missing-file memory and no report.
void ufexsa(std::string& name, int& status) {
  YV_PENDING();
  std::string bare(yv::trimmedRight(name));
  const auto first = bare.find_first_not_of(' ');
  if (first == std::string::npos) {
    status = 1;
    return;
  }
  bare.erase(0, first);
  std::string own = yv::fixedField(bare, name.size());
  Prefix_Directory(own, 0);
  if (fileExists(std::string(yv::trimmedRight(own)).c_str())) {
    status = 0;
    return;
  }
  const struct {
    const std::string& folder;
    int code;
  } folders[] = {{yv::alternateDir(), -2}, {yv::iniFilesDir(), -4}, {yv::installDir(), -1}};
  for (const auto& f : folders) {
    if (!f.folder.empty() && fileExists((f.folder + bare).c_str())) {
      status = f.code;
      return;
    }
  }
  status = 1;
}

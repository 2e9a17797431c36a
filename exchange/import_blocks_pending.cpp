#include "base/pending.h"
#include "symbols/import_block_source.h"

// The import does not write its blocks as part files yet: every block is
// internal and named as itself.
void Import_Block_Source(std::string_view name, int& external, std::string& file) {
  YV_PENDING();
  external = 0;
  file = std::string(name);
}

std::string Import_Block_Folder() {
  YV_PENDING();
  return ".";
}

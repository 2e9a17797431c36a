// The import's answers to the reference-symbol code about one of its
// blocks: the part file written for it (or the reference or missing-file
// part), and the folder its part files are in.
#include <string>

#include "exchange/block_table.h"
#include "exchange/dxf_blocks.h"
#include "symbols/import_block_source.h"

void Import_Block_Source(std::string_view name, int& external, std::string& file) {
  // A block the import does not know is taken as a part of its own name.
  if (!rdwg_block_source(std::string(name), external, file)) {
    external = 0;
    file = std::string(name);
  }
}

std::string Import_Block_Folder() {
  const std::string& folder = Dxf_Block_State.partFolder;
  return folder.empty() ? std::string(".") : folder;
}

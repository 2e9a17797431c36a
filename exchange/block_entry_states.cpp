// What became of each block of the import: the state its ENDBLK recorded,
// whether its file was written, and the name the engine asks for.
#include <string>

#include "exchange/block_table.h"

namespace {

namespace bt = yv::block_table;

constexpr int kNameChars = 256;

Rdwg_Block_Entry* entryAt(int index) {
  auto& entries = Rdwg_Block_Table.entries;
  if (index < 0 || index >= static_cast<int>(entries.size())) return nullptr;
  return &entries[static_cast<std::size_t>(index)];
}

}  // namespace

int rdwg_block_state(int block_index) {
  const Rdwg_Block_Entry* e = entryAt(block_index);
  return e ? e->state : bt::kRegistered;
}

void rdwg_block_set_state(int block_index, int status) {
  Rdwg_Block_Entry* e = entryAt(block_index);
  if (e == nullptr) return;
  // A written file is a flag of its own; an external reference keeps its
  // state for the inserts that follow.
  if (status == bt::kWritten) {
    e->written = 1;
    return;
  }
  if (e->state == bt::kXref) return;
  e->state = status;
}

void rdwg_block_file_state(int block_index, int& written) {
  Rdwg_Block_Entry* e = entryAt(block_index);
  written = e ? e->written : 0;
  // A reference symbol of a block that was never written shows the
  // missing-file name rather than another block's file.
  if (e != nullptr && e->written == 0) e->partName = bt::kMissingPart;
}

void rdwg_block_name_for_engine(std::string& name, int& length, int kind, int block_index) {
  if (kind == bt::kXrefNameKind) {
    name = std::string("Xref ") + Rdwg_Block_Table.pendingXrefPath;
    // Its length is counted only when it fits the engine's field.
    length =
        name.size() <= static_cast<std::size_t>(kNameChars) ? static_cast<int>(name.size()) : 0;
    return;
  }
  Rdwg_Block_Entry* e = entryAt(block_index);
  if (e == nullptr) {
    name.clear();
    length = 0;
    return;
  }
  if (e->partName.empty()) {
    e->partName = rdwg_make_part_name(e->name);
    rdwg_keep_part_name(e->partName);
  }
  name = e->partName;
  length = static_cast<int>(name.size());
}

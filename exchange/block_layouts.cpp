// Whether a block of the import's block table is a paper-space layout; the
// block's name is left in text slot 1.
#include <string>

#include "exchange/block_table.h"
#include "exchange/reader_small_services.h"
#include "shell/text_slots.h"

void rdwg_block_is_layout(int& index, int& is_layout, int& spare) {
  const auto& entries = Rdwg_Block_Table.entries;
  spare = 0;
  is_layout = 0;
  if (index < 0 || index >= static_cast<int>(entries.size())) {
    index = -1;
    return;
  }
  const std::string& name = entries[static_cast<std::size_t>(index)].name;
  // The block's own name is what the engine shows while the block is read.
  Set_Text_Slot(1, name, static_cast<int>(name.size()));
  is_layout = rdwg_is_layout_name(name);
}

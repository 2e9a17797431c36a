// Whether a block of the import's block table is a paper-space layout.
#include "exchange/block_table.h"
#include "exchange/reader_small_services.h"

void rdwg_block_is_layout(int& index, int& is_layout, int& spare) {
  const auto& entries = Rdwg_Block_Table.entries;
  spare = 0;
  is_layout = 0;
  if (index < 0 || index >= static_cast<int>(entries.size())) {
    index = -1;
    return;
  }
  is_layout = rdwg_is_layout_name(entries[static_cast<std::size_t>(index)].name);
}

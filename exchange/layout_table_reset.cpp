// The layout table made ready for the layout reader: the paper-space block
// noted at the import's start heads it, the model-space block follows.
#include "exchange/block_table.h"
#include "exchange/import_item_state.h"
#include "exchange/import_session_state.h"
#include "exchange/xref_list.h"

void rdwg_layout_table_reset() {
  Rdwg_Layout_Table = {};
  Rdwg_Layout_Entry paper, model;
  paper.handle = Dwg_Session_State.paperSpace;
  if (adDrawing* dwg = rdwg_drawing()) model.handle = adIsSpaceBlock(dwg, 1);
  Rdwg_Layout_Table.entries = {paper, model};
  Rdwg_Layout_Table.present = 1;
}

void rdwg_layout_entry_clear() {
  const int current = Rdwg_Layout_Table.current;
  if (current < 0 || current >= static_cast<int>(Rdwg_Layout_Table.entries.size())) return;
  Rdwg_Layout_Table.entries[current].subdrawing = 0;
  Rdwg_Layout_Table.entries[current].counter = 0;
}

// The paper-space layouts of an import as their sub-drawings are written:
// the current layout's entry taken out once written, the sub-drawing made
// for it recorded, and a layout's sub-drawing and name asked for.
#include "base/tracing.h"
#include "exchange/block_table.h"
#include "exchange/import_slots.h"

namespace {
constexpr int kNameSlot = 1;
}  // namespace

void rdwg_layout_remove(int& index) {
  auto& entries = Rdwg_Layout_Table.entries;
  index = -1;
  for (std::size_t i = 0; i < entries.size(); ++i) {
    if (entries[i].handle != Rdwg_Layout_Table.currentBlock) continue;
    index = static_cast<int>(i);
    entries.erase(entries.begin() + static_cast<std::ptrdiff_t>(i));
    // The current index follows the entries that moved down.
    if (Rdwg_Layout_Table.current > index)
      --Rdwg_Layout_Table.current;
    else if (Rdwg_Layout_Table.current == index)
      Rdwg_Layout_Table.current = -1;
    return;
  }
}

void rdwg_layout_set_subd(int number, int counter, int& index) {
  auto& entries = Rdwg_Layout_Table.entries;
  const int current = Rdwg_Layout_Table.current;
  if (current < 0 || current >= static_cast<int>(entries.size())) {
    ctracePrintf("ERR:SHOULD NOT HAPPEN : _nth_layout < 0 :\n");
    index = -1;
    return;
  }
  Rdwg_Layout_Entry& e = entries[static_cast<std::size_t>(current)];
  e.subdrawing = number;
  e.counter = counter;
  index = current;
}

void rdwg_layout_name(int index, int& number) {
  const auto& entries = Rdwg_Layout_Table.entries;
  if (index < 0 || index >= static_cast<int>(entries.size())) {
    number = 0;
    yv::import_slots::setSlotText(kNameSlot, "");
    return;
  }
  const Rdwg_Layout_Entry& e = entries[static_cast<std::size_t>(index)];
  number = e.subdrawing;
  yv::import_slots::setSlotText(kNameSlot, e.name);
}

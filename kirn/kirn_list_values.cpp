#include "kirn/kirn_list_values.h"

#include "database/program_tables.h"

std::vector<int> yv::kirn::listValues(int handle) {
  std::vector<int> values;
  if (handle < 1) return values;
  int node = 0;
  Map_Window_Number(handle, node);
  // Each node is visited once: a list holds at most the slot's nodes.
  const int limit = Program_Slot_Tables.slots[Program_Slot_Tables.currentSlot].nodeCount;
  for (int k = 0; k < limit; ++k) {
    int value = 0, found = 0;
    Map_Window_Number_Range(node, value, found);
    if (found == 0) break;
    values.push_back(value);
  }
  return values;
}

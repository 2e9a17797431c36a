#include "database/program_tables.h"
#include "kirn/program_chain.h"
#include "kirn/program_loader.h"
#include "kirn/program_slots.h"

namespace {
bool hasStores(const Program_Slot& s) {
  for (Store_Handle h : {s.freeHandles, s.stringIndex, s.stringCells, s.handleTable, s.nodeTable,
                         s.cells, s.codes}) {
    if (h != nullptr) return true;
  }
  return false;
}
}  // namespace

void Kirn_Release_All() {
  Kirn_Reset_Chain();
  Kirn_Chain.lastProgram.clear();
  for (int s = 1; s <= yv::program::kSlots; ++s) {
    if (hasStores(Program_Slot_Tables.slots[s])) Free_Program_Tables(s);
  }
  Kirn_Clear_Slots();
}

void Close_Kirn_Programs() { Kirn_Release_All(); }

#include "database/program_tables.h"
#include "kirn/program_slots.h"

// A slot is free while its cell store does not exist. 0 when every slot
// holds a program: the caller refuses the start rather than overwrite one.
int Kirn_Free_Slot() {
  for (int s = 1; s <= yv::program::kSlots; ++s) {
    if (Program_Slot_Tables.slots[s].cells == nullptr) return s;
  }
  return 0;
}

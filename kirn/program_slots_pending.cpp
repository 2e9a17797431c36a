#include "base/pending.h"
#include "database/program_tables.h"
#include "kirn/program_slots.h"

// The loader is not built yet: a slot is free while its tables do not exist.
int Kirn_Free_Slot() {
  YV_PENDING();
  for (int s = 1; s <= yv::program::kSlots; ++s) {
    if (Program_Slot_Tables.slots[s].stringIndex == nullptr) return s;
  }
  return 0;
}

#include "base/pending.h"
#include "database/program_tables.h"
#include "kirn/program_slots.h"

// The loader keeps nothing but the slots' tables yet.
void Close_Kirn_Programs() {
  YV_PENDING();
  for (int s = 1; s <= yv::program::kSlots; ++s) Kirn_Release_Slot(s);
}

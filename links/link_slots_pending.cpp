#include "base/pending.h"
#include "links/link_slots.h"

// The hot-link table is not built yet; no program runs, so nothing is quiet.
void Take_Link_Slots() { YV_PENDING(); }
int Quiet_Mode() { return 0; }

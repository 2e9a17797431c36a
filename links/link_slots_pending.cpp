#include "base/pending.h"
#include "links/link_slots.h"

// The hot-link table is not built yet.
void Take_Link_Slots() { YV_PENDING(); }

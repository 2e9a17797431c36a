#include "base/pending.h"
#include "solids/hatch_resets.h"

// Hatching is not built yet: nothing to reset.
void Reset_Hatch_State() { YV_PENDING(); }

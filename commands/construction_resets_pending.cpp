#include "base/pending.h"
#include "commands/construction_resets.h"

// The circle and polygon commands are not built yet: nothing to reset.
void Reset_Construction_Settings() { YV_PENDING(); }

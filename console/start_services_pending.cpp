#include "base/pending.h"
#include "console/start_services.h"

// No digitiser is read yet.
void initdg() { YV_PENDING(); }

// Variables and function keys are not kept yet.
void RDDEF2() { YV_PENDING(); }

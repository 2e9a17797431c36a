#include "base/pending.h"
#include "console/start_services.h"

// No digitiser is read yet.
void initdg() { YV_PENDING(); }

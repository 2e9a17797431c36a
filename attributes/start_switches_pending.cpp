#include "attributes/start_switches.h"
#include "base/pending.h"

// No variables are kept yet.
void Clear_Variable_Table() { YV_PENDING(); }

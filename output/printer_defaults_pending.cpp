#include "base/pending.h"
#include "output/printer_defaults.h"

// The print job is not built yet: its defaults are not needed.
void read_prn_defaults() { YV_PENDING(); }

#include "base/pending.h"
#include "base/system_services.h"

// The plotter port is opened by the plotter output, which is not built yet:
// it is never open, so there is nothing to close.
void close_plotter_port() { YV_PENDING(); }

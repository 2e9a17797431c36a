#include "base/pending.h"
#include "gui/echo_callbacks.h"

// Pending: no echo callbacks can be registered yet.
void Run_Echo_Callbacks(double, double, double) { YV_PENDING(); }

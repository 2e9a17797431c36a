#include "gui/echo_callbacks.h"

#include "gui/output_hooks.h"

// The echo callbacks are the output hooks: each is handed the cursor point.
void Run_Echo_Callbacks(double x, double y, double z) { yvCallOutputHooks(x, y, z); }

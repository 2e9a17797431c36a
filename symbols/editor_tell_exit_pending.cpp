#include "base/pending.h"
#include "symbols/editor_bridge.h"

// The editor process is not started by the program yet: there is none to
// tell.
void Editor_Tell_Exit() { YV_PENDING(); }

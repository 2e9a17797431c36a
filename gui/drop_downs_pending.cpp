#include "base/pending.h"
#include "gui/status_panes.h"

// The bars have no drop-down lists yet.
void guiCloseDropDowns() { YV_PENDING(); }

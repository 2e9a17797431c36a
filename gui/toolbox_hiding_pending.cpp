#include "base/pending.h"
#include "gui/toolbox_hiding.h"

// No toolbox windows exist yet, so none is hidden or shown.
void gxHideToolboxes(int /*level*/) { YV_PENDING(); }

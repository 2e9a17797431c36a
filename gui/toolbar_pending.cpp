#include "base/pending.h"
#include "gui/toolbar.h"

// The tool bar's layer box is not built yet: nothing redrawn.
void toolbarRedrawLayerBox(int /*position*/) { YV_PENDING(); }

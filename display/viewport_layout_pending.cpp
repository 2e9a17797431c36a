#include "base/engine_reset.h"
#include "display/viewport_layout.h"

// Pending: the layout commands are not built yet; one viewport.
YV_ENGINE_RECORD(Viewport_Layout_Record, Viewport_Layout, 1, {0, 1, 1, 1, 1});

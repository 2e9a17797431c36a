#include "base/pending.h"
#include "gui/toolkit_startup.h"

// The status line is not built yet: nothing to fill.
void gxInitStatusTexts() { YV_PENDING(); }

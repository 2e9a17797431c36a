#include "base/pending.h"
#include "gui/toolkit_startup.h"

// The status line and the pen-number lists are not built yet: nothing to fill.
void gxInitPenNumberTexts() { YV_PENDING(); }
void gxApplyStatusBoxSetting() { YV_PENDING(); }
void gxInitStatusTexts() { YV_PENDING(); }

#include "base/pending.h"
#include "gui/toolbox_buttons.h"

void tbMakeButtonTable(int) { YV_PENDING(); }
void tbFreeButtonTable() { YV_PENDING(); }
void tbLoadButtonFrames() { YV_PENDING(); }
void tbFreeButtonFrames() { YV_PENDING(); }

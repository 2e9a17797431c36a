/*
 * Gives three toolbox calls bodies that consist only of YV_PENDING().
 */
#include "base/pending.h"
#include "gui/command_path.h"
#include "shell/menu_routing.h"

void tbCloseDown() { YV_PENDING(); }
void tbFreeMemory() { YV_PENDING(); }
void tbCloseFlyout() { YV_PENDING(); }

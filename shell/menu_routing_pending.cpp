#include "base/pending.h"
#include "gui/command_path.h"
#include "shell/menu_routing.h"

int yvReplayNextCode() {
  YV_PENDING();
  return 0;
}
void tbCloseDown() { YV_PENDING(); }
void tbFreeMemory() { YV_PENDING(); }
void tbCloseFlyout() { YV_PENDING(); }

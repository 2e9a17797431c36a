#include "base/pending.h"
#include "gui/command_path.h"
#include "shell/menu_routing.h"

int yvReplayNextCode() {
  YV_PENDING();
  return 0;
}
int tcQuit(int) {
  YV_PENDING();
  return 0;  // declines: nothing closes until the quit command exists
}
void tbCloseDown() { YV_PENDING(); }
void tbFreeMemory() { YV_PENDING(); }
void tbCloseFlyout() { YV_PENDING(); }

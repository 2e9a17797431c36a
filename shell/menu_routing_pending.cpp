#include "base/pending.h"
#include "gui/command_path.h"
#include "shell/menu_routing.h"

// Until the menu command table exists every command's path is its id alone,
// so the command loop still reads the id as the event code.
void mnSetCommandPath(unsigned long wordParameter) {
  YV_PENDING();
  mnStorePath(static_cast<int>(wordParameter & 0xFFFF), 0, 0, 0, 0);
}
void mnSetMacroStop(int) { YV_PENDING(); }
void Dispatch_Menu_Group(int&, int&) { YV_PENDING(); }
bool yvReplayingFile() {
  YV_PENDING();
  return false;
}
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

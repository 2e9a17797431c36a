#include "base/pending.h"
#include "shell/toolbox_services.h"

// The toolboxes are not built yet: there are none to read, write or run.
void tbInit() { YV_PENDING(); }
void tbReadFile(int /*importFlag*/) { YV_PENDING(); }
void tbWriteFile() { YV_PENDING(); }
void tbDispatch(int (*/*reader*/)()) { YV_PENDING(); }
bool tbIsToolboxWindow(int /*index*/) {
  YV_PENDING();
  return false;
}
void tbDeactivate(int /*index*/) { YV_PENDING(); }

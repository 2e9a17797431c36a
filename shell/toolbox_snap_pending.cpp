#include "base/pending.h"
#include "shell/toolbox_snap.h"

// The snap grid of point input is not built yet: the button does nothing.
int tbToggleSnapGrid(Toolbox_Code_Reader) {
  YV_PENDING();
  return 0;
}

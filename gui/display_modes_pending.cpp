#include "base/pending.h"
#include "gui/display_modes.h"

namespace {
int displayMode = 0;
}
// The main window is not built yet: the mode is kept only.
void Set_Display_Mode(int mode) {
  YV_PENDING();
  displayMode = mode;
}

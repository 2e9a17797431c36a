#include "base/pending.h"
#include "gui/modal_windows.h"
#include "gui/window_table.h"

// Pending: the bars and toolboxes have no state of their own yet; only the
// main window is disabled and enabled.
void guiDisableMainWindows() {
  YV_PENDING();
  gxDisableWindow(kMainWindowIndex);
}
void guiEnableMainWindows() {
  YV_PENDING();
  gxEnableWindow(kMainWindowIndex);
}

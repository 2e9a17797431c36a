/*
 * Disables or enables the main window, the status box and the toolboxes together, so the two calls
 * belong in pairs around a modal dialog.
 */
#include "gui/modal_windows.h"

#include "gui/main_layout.h"
#include "gui/window_table.h"
#include "shell/toolbox_model.h"

namespace {
void enableStatusBox(bool on) {
  const Gui_Bar& box = Main_Layout.statusBox;
  // A status box that was not created, or has no window index, is passed over.
  if (box.created == 0 || box.index <= 0) return;
  on ? gxEnableWindow(box.index) : gxDisableWindow(box.index);
}
}  // namespace

void guiDisableMainWindows() {
  gxDisableWindow(kMainWindowIndex);
  enableStatusBox(false);
  tbDisableAll();
}

void guiEnableMainWindows() {
  gxEnableWindow(kMainWindowIndex);
  enableStatusBox(true);
  // Toolboxes held disabled by the toolbox layer stay so.
  tbEnableAll();
}

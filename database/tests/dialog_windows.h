#pragma once
// The dialog layer on a fresh headless window system, for fixtures whose
// commands ask the user: each question is a dialog window that the test
// answers as a user would. The toolkit's main window is hidden, as in a
// run without a layout, so messages keep going to the line log.
#include "gui/dialog_script.h"
#include "gui/window_table.h"

namespace yv::test {

inline bool startDialogWindows() {
  if (!startDialogToolkit()) return false;
  gxHideWindow(kMainWindowIndex);
  return true;
}

}  // namespace yv::test

// Hiding the floating toolboxes while a command draws over the drawing
// window, and showing them again.
#include "gui/toolbox_hiding.h"

#include "shell/toolbox_model.h"

void gxHideToolboxes(int level) {
  if (level >= 1) {
    tbShowActive(1, 0);
  } else if (level == 0) {
    // Only those over the drawing window go. The drawing window keeps its
    // pixels under a window above it, so what a toolbox covered shows as it
    // is: no repaint. A repaint would erase the picture first, and while a
    // command hides the toolboxes the repaint leaves it erased.
    tbShowActive(0, 1);
  } else {
    tbShowActive(0, 0);
  }
}

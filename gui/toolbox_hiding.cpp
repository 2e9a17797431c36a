// Hiding the floating toolboxes while a command draws over the drawing
// window, and showing them again.
#include "gui/toolbox_hiding.h"

#include "gui/main_layout.h"
#include "shell/toolbox_model.h"

void gxHideToolboxes(int level) {
  if (level >= 1) {
    tbShowActive(1, 0);
  } else if (level == 0) {
    // The drawing under a toolbox taken away is painted again.
    if (tbShowActive(0, 1) != 0 && Main_Layout.drawingWindow > 0)
      gxInvalidate(Main_Layout.drawingWindow);
  } else {
    tbShowActive(0, 0);
  }
}

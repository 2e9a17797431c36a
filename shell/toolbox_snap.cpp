// The toolbox's "SNAP" button: the grid on or off, through the tools
// command group as the display options switch it, so that the grid shows
// when it goes on and goes when it goes off.
#include "shell/toolbox_snap.h"

#include "gui/tools_toggle.h"

int tbToggleSnapGrid(Toolbox_Code_Reader) {
  yvToolsToggle();
  return 0;
}

// The toolbox's "SNAP" button: the grid on or off, through the tools
// command group as the display options switch it, so that the grid shows
// when it goes on and goes when it goes off.
#include "shell/toolbox_snap.h"

#include "attributes/tools_command.h"
#include "graphics/grid_state.h"

namespace {
constexpr int kGridOnGroup = 1, kGridOffGroup = 2, kGridOn = 1;
}  // namespace

int tbToggleSnapGrid(Toolbox_Code_Reader) {
  int group = Get_Grid_Mode() > 0 ? kGridOffGroup : kGridOnGroup;
  int item = kGridOn;
  Tools_Command(group, item);
  return 0;
}

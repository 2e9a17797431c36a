// The toolbox's "SNAP" button: the grid snap of point input on or off.
#include "shell/toolbox_snap.h"

#include "graphics/grid_state.h"

namespace {
constexpr int kGridSnapOn = 1;
constexpr int kGridSnapOff = -1;
}  // namespace

int tbToggleSnapGrid(Toolbox_Code_Reader) {
  Grid_State.mode = Grid_State.mode == kGridSnapOn ? kGridSnapOff : kGridSnapOn;
  return 0;
}

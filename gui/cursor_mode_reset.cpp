// The drawing cursor put back after a pick on the bars, a dialog command or
// a pass of the command loop.
#include "graphics/cursor_state.h"
#include "graphics/rubber_band.h"
#include "gui/dialog_hooks.h"

namespace {
constexpr int kNormalCursorMode = 1;
constexpr int kCursorStateAfterPick = 0;
}  // namespace

void guiResetCursorMode() {
  int mode = kNormalCursorMode;
  set_cursor_mode(mode);
  int state = kCursorStateAfterPick;
  Set_Cursor_State(state);
}

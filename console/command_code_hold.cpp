#include "console/command_code_hold.h"

#include "base/engine_reset.h"
#include "graphics/pen_state.h"

namespace {
constexpr int kPlainPhase = 1, kKeptPhase = 3;
int g_held = 0;
YV_ENGINE_RESET_HOOK([] { g_held = 0; });
}  // namespace

void Hold_Command_Code(int mode) {
  if (mode == 1) {
    g_held = Pen_State.commandPhase;
    if (Pen_State.commandPhase != kKeptPhase) Pen_State.commandPhase = kPlainPhase;
  } else if (mode == -1) {
    Pen_State.commandPhase = g_held;
  }
}

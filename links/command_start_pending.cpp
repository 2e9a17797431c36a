#include "base/engine_reset.h"
#include "base/pending.h"
#include "database/selection_state.h"
#include "display/current_overlay.h"
#include "display/view_commands.h"
#include "links/command_start.h"

namespace {
int g_code = 0;
YV_ENGINE_RESET_HOOK([] { g_code = 0; });
}  // namespace

void Begin_Command(int& code) {
  YV_PENDING();
  // A command starts with the highlight on again: a whole-drawing walk of
  // the command before does not carry over.
  Selection_State.wholeDrawing = 0;
  // The overlay goes and the blinking link marks stop with every command.
  Show_Current_Overlay(2);
  Cancel_View_Timer(0);
  if (code >= 0) g_code = code;
}

int yv::lastCommandCode() { return g_code; }

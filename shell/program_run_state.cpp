/*
 * Keeps flag and menus in step: any nonzero state is stored as 1 and disables them.
 */
#include "shell/program_run_state.h"

#include "base/engine_reset.h"
#include "gui/main_window.h"

YV_ENGINE_RECORD(Program_Run_State_Record, Program_Run_State);

void Set_Program_Run_State(int state) {
  Program_Run_State.state = state != 0 ? 1 : 0;
  gxEnableTopMenus(Program_Run_State.state == 0 ? 1 : 0);
}

#include <cstdlib>

#include "attributes/dde_server.h"
#include "base/engine_reset.h"
#include "bridge/startup_services.h"
#include "base/tracing.h"
#include "graphics/startup_services.h"
#include "gui/command_line.h"
#include "gui/control_ids.h"
#include "gui/frame_services.h"
#include "gui/main_window.h"
#include "gui/shell_bridges.h"
#include "output/font_matching.h"
#include "output/yvdll_binding.h"
#include "shell/program_frame.h"
#include "symbols/editor_bridge.h"

namespace {
int exitCode = 0;
}

namespace yv {
void setCloseDownExitCode(int code) { exitCode = code; }
int closeDownExitCode() { return exitCode; }
}  // namespace yv
YV_ENGINE_RESET_HOOK([] { exitCode = 0; });

void mainCloseDown() {
  ctracePrintf("IN mainCloseDown\n");
  gxFreeArguments();
  gxHelpQuit();
  Close_Engine();
  if (Program_Frame.GUI_Up != 0) gxSaveDisplayOptions();
  gxFreeFonts();
  gxCloseGUI();
  yvdllFree();
  Free_Font_Match_Table();
  Editor_Close_Down();
  Delete_Temp_Files();
  ddeClose();
  gxFreeIdTable();
  // Files the steps above left open are closed as the engine reset closes
  // them; the rest of the run's state stays as it is until the process ends.
  yv::releaseEngineResources();
  trcClose();
  ctrace_close();
  std::exit(exitCode);
}

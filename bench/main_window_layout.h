// The program's main window with its normal layout (menu, tool bars, status
// line 2 and the text window) on a headless window system, with the dialog
// layer up, for the benchmarks that measure what the layout costs a
// command: the message line paints as it does in the running program, on
// the real clock.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include "base/directories.h"
#include "base/settings.h"
#include "bridge/bridge_hooks.h"
#include "console/messages.h"
#include "gui/command_path.h"
#include "gui/dialog_script.h"
#include "gui/gui_fonts.h"
#include "gui/main_layout.h"
#include "gui/main_window.h"
#include "gui/program_resources.h"
#include "gui/status_panes.h"
#include "gui/text_window.h"
#include "gui/text_window_state.h"
#include "platform/window/test.h"

#include "bench/chain_of_lines.h"

namespace benchdrawing {

// Brings the layout up once for the run; a command is under way from then
// on (the status line's message field shows what the command says).
inline void startMainWindowLayout() {
  static const bool up = [] {
    // The message line reaches the text window as at the program's start.
    yv::installBridgeHooks();
    if (!yv::test::startDialogToolkit()) return false;
    if (!yv::setPromptFile(yv::installDir() + "INIFILES\\YVDATA.970") || !guiInitLcv())
      return false;
    gxRegisterProgramResources();
    gxLoadMainMenu();
    // The display options of a fresh installation: every bar on.
    static const std::string ini = runFolder() + "/YORVANE.INI";
    std::ofstream(ini, std::ios::binary) << "[display options]\n";
    setMainIniFile(ini.c_str());
    guiLoadDisplayOptions();
    guiLayoutBars();
    tcSetBusy(1);
    // The window system's clock runs as in the program, not as a test's
    // virtual clock: the message line is painted once a frame of real time.
    pl::test::useVirtualClock(false);
    return guiTextWindowListHandle() != 0 && guiStatusMessageHandle() != 0 &&
           guiTextWindowVisible() == 1;
  }();
  if (!up) {
    std::fprintf(stderr, "the main window's layout could not be brought up\n");
    std::abort();
  }
}

}  // namespace benchdrawing

#include "gui/frame_services.h"

#include "graphics/device_startup.h"
#include "graphics/engine_close.h"
#include "graphics/startup_hooks.h"
#include "graphics/startup_services.h"
#include "gui/gui_fonts.h"
#include "gui/main_layout.h"
#include "gui/main_window.h"
#include "gui/window_table.h"
#include "shell/engine_start.h"

namespace {
int engineUp = 0;
}

bool gxCreateMainWindow() { return gxInitGUI() == 1; }

bool gxCreateFonts() { return guiInitLcv(); }

bool gxCreateBars() { return guiLoadDisplayOptions(); }

void gxSaveDisplayOptions() { guiSaveDisplayOptions(); }

void Init_Engine() {
  engineUp = 0;
  display_startup_hook();
  Core_Start();
  engineUp = 1;
}

bool gxEngineUp() { return engineUp != 0; }

void Close_Engine() {
  int mode = 0;
  Close_Down_Core(mode);
  closeg();
}

int gxTextWindowIndex() { return Main_Layout.textWindow.created ? Main_Layout.textWindow.index : 0; }

void gxHideTextWindow() {
  if (guiTextWindowShown()) guiHideTextWindow();
}

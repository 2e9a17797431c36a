#include "gui/frame_services.h"

#include "graphics/rubber_band.h"
#include "gui/core_bridges.h"
#include "gui/dlg_table.h"
#include "gui/gui_fonts.h"
#include "gui/main_layout.h"
#include "gui/main_window.h"
#include "gui/window_table.h"

bool gxCreateMainWindow() { return gxInitGUI() == 1; }

bool gxCreateFonts() { return guiInitLcv() && dlgInit(); }

bool gxCreateBars() { return guiLoadDisplayOptions(); }

void gxSaveDisplayOptions() { guiSaveDisplayOptions(); }

void Init_Engine() { yvCoreStart(); }

bool gxEngineUp() { return yvCoreUp() != 0; }

void Close_Engine() { yvCoreClose(); }

int gxTextWindowIndex() {
  return Main_Layout.textWindow.created ? Main_Layout.textWindow.index : 0;
}

void gxHideTextWindow() {
  if (guiTextWindowShown()) guiHideTextWindow();
}

// Runs before every command read: the band is ended directly rather than
// through set_rubber_band_kind, whose input flush would handle (and so lose)
// a command the user chose meanwhile.
void gxCursorToNormal() {
  int mode = yv::echo::kModeNormal;
  set_cursor_mode(mode);
  end_rubber_band();
  Rubber_Band_State.kind = yv::echo::kNoBand;
}

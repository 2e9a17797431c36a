#pragma once
// Dialog rows on the main window's bars: widgets measured and drawn in one of
// the bar fonts.
#include "gui/gui_fonts.h"

namespace yv {
// Attaches a row that takes no events to the bar window; its units follow
// the font. -1 when the dialog layer is not up.
int attachBarRow(int window, GuiFont font);
}  // namespace yv

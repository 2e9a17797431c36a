#pragma once
// Dialog rows on the main window's bars: widgets measured and drawn in one of
// the bar fonts.
#include "gui/dlg_table.h"
#include "gui/gui_fonts.h"

namespace yv {
// Attaches a row to the bar window, its control events going to the
// callback (none: the row takes no events); its units follow the font. -1
// when the dialog layer is not up.
int attachBarRow(int window, GuiFont font, Dlg_Callback callback = nullptr);
}  // namespace yv

#pragma once
// The toolkit's part of the display start-up: texts of the pen-number lists,
// the status box and the status line.

// gxInitPenNumberTexts: gui/gui_fonts.h.
#include "gui/gui_fonts.h"

// Applies [display options] "statusbox" ("on" or "off").
void gxApplyStatusBoxSetting();
// Sets the fields of the status line from messages 2749, 2750 and 2206.
void gxInitStatusTexts();

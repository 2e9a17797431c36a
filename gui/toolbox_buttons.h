#pragma once
// The toolbox button table and the button frame images ("1up.bmp",
// "1down.bmp" in the program folder) as the toolkit's start and end use them,
// and the drawing of toolbox buttons.
#include "gui/window_table.h"
#include "platform/controls/controls.h"

// Makes the button table with room for n buttons; frees it.
void tbMakeButtonTable(int room);
void tbFreeButtonTable();
// Loads the two button frame images; a missing one is reported (message
// 2767 with its path). Frees them.
void tbLoadButtonFrames();
void tbFreeButtonFrames();
// Draws a toolbox button item of the toolbox window (other items are
// ignored); a newly selected button becomes the last pressed one.
void gxDrawToolboxButton(GxHandle toolbox, const pl::DrawItem& item);
// Draws the button image of the id (framed by the up frame when it is a user
// image) into the rectangle of the context; the dialog layer's owner-drawn
// buttons use it.
void gxDrawButtonImage(GxDc dc, int imageId, int x, int y, int w, int h);
// The window of the toolbox button pressed last (0 none).
GxHandle gxLastPressedButton();

namespace yv {
void setLastPressedButton(GxHandle button);
}  // namespace yv

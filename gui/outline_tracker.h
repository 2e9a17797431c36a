#pragma once
// The outline that follows the pointer while a toolbox or a palette button is
// dragged: the window stays where it is until the button is let go, and only
// an outline of it moves over the screen.
#include <cstdint>

#include "gui/window_table.h"

// A rectangle in screen pixels.
struct Gx_Rect {
  int left = 0, top = 0, right = 0, bottom = 0;
};

// Left button down: the outline is the window's screen rectangle, shown,
// remembered with the press position, and the mouse is captured. Pointer
// move while dragging: the outline follows the pointer (x and y of the
// position are signed 16-bit client coordinates), its size kept. Left button
// up while dragging: the outline goes, the capture is released. Gives the
// current outline in every case.
void gxTrackOutline(Gx_Rect& outline, GxHandle window, std::uint32_t message,
                    std::uintptr_t position);
// True while an outline is being dragged.
bool gxOutlineDragging();
// Drops a drag under way (the outline goes, the capture is released).
void gxCancelOutline();

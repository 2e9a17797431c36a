// Moving and sizing a window with the mouse by its caption and frame.
#pragma once

#include "platform/window/window.h"

namespace pl::detail {

// True for the caption and the sizing parts of a frame (hit:: codes).
bool isFramePart(int part);
// Follows the mouse until the left button comes up (Escape puts the window
// back); the part says what moves: the caption the whole window, a side or
// corner of a sizing frame that side or corner.
void dragFrame(Window w, int part);

}  // namespace pl::detail

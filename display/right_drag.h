#pragma once
// The view actions of the right-drag choice (Right_Drag_Action,
// display/view_commands.h), by code: 2 zoom in to the dragged box, 3 zoom
// out into it, 4 pan from the start to the end point, 5 and 6 zoom in and
// out by the zoom factor about the start point, 7 zoom to fit.

namespace yv {
// Carries out the action of the code on the drag from (x0, y0) to (x1, y1),
// window device points; any other code does nothing.
void runRightDragAction(int code, int x0, int y0, int x1, int y1);
}  // namespace yv

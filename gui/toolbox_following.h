#pragma once
// The floating toolboxes keep their place by the main window: when it moves
// (dragged, placed by the window manager, maximised, put back), each tool
// window it owns moves by as much.
#include "platform/window/window.h"

namespace yv {
// The main window was made: where it stands is where its tool windows'
// moves are counted from.
void rememberMainWindowPlace(pl::Window main);
// The main window moved: its tool windows follow the move of its outer
// rectangle since the last call.
void toolWindowsFollow(pl::Window main);
}  // namespace yv

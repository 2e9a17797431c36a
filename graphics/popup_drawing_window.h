#pragma once
// A drawing window of its own, served by the drawing window's procedure:
// for the headless runs (tests, fuzz targets) that click and draw in a
// drawing window without the program's main window around it.
#include "platform/window/window.h"

namespace yv {
// A visible popup at (x, y) of the given size; the window class is
// registered first unless the dialog layer did it already.
pl::Window openPopupDrawingWindow(int x, int y, int width, int height);
}  // namespace yv

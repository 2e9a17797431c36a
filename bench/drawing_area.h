// The display device on a memory drawing area of the given size whose view
// shows world units scaled by `scale`, as the drawing benchmarks start.
#pragma once

#include "bridge/bridge_hooks.h"
#include "commands/database_hooks.h"
#include "database/pens.h"
#include "graphics/device_startup.h"
#include "graphics/tests/kernel_view.h"
#include "graphics/view_window.h"
#include "graphics/world_coordinates.h"

namespace benchdrawing {

inline void startDrawingArea(int width, int height, double scale) {
  yv::installBridgeHooks();
  yv::installCommandHooks();
  yv::useMemoryDrawingWindow(width, height);
  yv::noteScreenSize(width, height);
  inityv(1);
  yv::resetPenTables();
  yv::test::onePixelPerUnitView(width, height);
  View_Transform.xScale = View_Transform.yScale = scale;
  Compute_View_Window();
}

}  // namespace benchdrawing

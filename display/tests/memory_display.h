#pragma once
// The display device on a memory window of the given size, with the view
// showing it whole and the drawing area selected: what a test needs before
// it draws or redraws.
#include "bridge/bridge_hooks.h"
#include "console/output_areas.h"
#include "database/int_stacks.h"
#include "database/pens.h"
#include "graphics/device_startup.h"
#include "graphics/tests/kernel_view.h"

namespace yv::test {

inline void startMemoryDisplay(int width, int height) {
  yv::installBridgeHooks();
  yv::useMemoryDrawingWindow(width, height);
  yv::noteScreenSize(width, 1024);
  inityv(1);
  yv::resetPenTables();
  Init_Int_Stacks();
  onePixelPerUnitView(width, height);
  Select_Output_Area(1);
}

}  // namespace yv::test

/*
 * Sizes a layout area from the viewport table less the window margins once the device is
 * initialised, and otherwise from the current viewport rectangle.
 */
#include "graphics/viewport_walk.h"

#include "graphics/device_records.h"
#include "graphics/viewports.h"
#include "graphics/world_coordinates.h"

namespace yv {

void outputAreaSize(int area, int& width, int& height) {
  if (area > kViewportWindowBase && Device_State.initialised != 0) {
    int x = 0, y = 0;
    get_viewport_rect(area, x, y, width, height);
    return;
  }
  width = Current_Viewport_Rect.width;
  height = Current_Viewport_Rect.height;
}

}  // namespace yv

#include "base/pending.h"
#include "graphics/kernel_device.h"
#include "graphics/world_coordinates.h"

// Pending: the display device is not built yet; nothing reaches a screen.
void move_dev(int, int) { YV_PENDING(); }
void draw_dev(int, int) { YV_PENDING(); }
void draw_line_dev(int, int, int, int) { YV_PENDING(); }
void set_device_draw_mode(int) { YV_PENDING(); }
void set_device_pen_colour(int) { YV_PENDING(); }
void set_device_pen_width(int) { YV_PENDING(); }

// The whole drawing area without margins.
void get_viewport_rect(int, int& x, int& y, int& width, int& height) {
  YV_PENDING();
  x = y = 0;
  width = Drawing_Area_Geometry.width;
  height = Drawing_Area_Geometry.height;
}

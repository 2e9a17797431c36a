// The pen colours the dialogs' colour lists paint.
#include "graphics/dialog_display.h"

#include "gui/pen_rgb.h"

unsigned get_pen_rgb(int n) {
  int red = 0, green = 0, blue = 0;
  yvGetPenRGB(n, red, green, blue);
  return static_cast<unsigned>(red) | (static_cast<unsigned>(green) << 8) |
         (static_cast<unsigned>(blue) << 16);
}

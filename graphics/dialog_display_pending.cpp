#include "base/pending.h"
#include "graphics/dialog_display.h"

unsigned get_pen_rgb(int) {
  YV_PENDING();
  return 0;  // black until the colour table answers
}

#include "base/pending.h"
#include "graphics/dialog_display.h"

// Pending: the drawing window's backing store and key state are the display
// device's; nothing is kept yet, so there is nothing to copy or forget.
void screen_save_notice(int) { YV_PENDING(); }
int expose_drawing() {
  YV_PENDING();
  return 0;
}
void clear_window_key() { YV_PENDING(); }
unsigned get_pen_rgb(int) {
  YV_PENDING();
  return 0;  // black until the colour table answers
}

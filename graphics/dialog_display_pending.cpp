#include "base/pending.h"
#include "graphics/dialog_display.h"

// Pending: the drawing window's key state is the display device's; nothing
// is kept yet, so there is nothing to copy or forget.
void screen_save_notice(int) { YV_PENDING(); }
void clear_window_key() { YV_PENDING(); }
unsigned get_pen_rgb(int) {
  YV_PENDING();
  return 0;  // black until the colour table answers
}

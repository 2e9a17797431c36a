/*
 * Passes the drawing window's messages and the keyboard and wheel messages to the platform's
 * default procedure, while characters are answered with 0 and go no further. The one state kept is
 * the hold flag, which set_display_hold writes and display_hold reads back.
 */
#include "base/pending.h"
#include "graphics/window_messages.h"
#include "platform/window/window.h"

namespace {
int g_hold = 0;
}

pl::LResult yv2dwindow_proc(pl::Window w, std::uint32_t message, pl::WParam wp, pl::LParam lp) {
  YV_PENDING();
  return pl::defaultWindowProc(w, message, wp, lp);
}

pl::LResult xdrv_key_down(pl::Window w, std::uint32_t message, pl::WParam wp, pl::LParam lp) {
  YV_PENDING();
  return pl::defaultWindowProc(w, message, wp, lp);
}

pl::LResult xdrv_key_up(pl::Window w, std::uint32_t message, pl::WParam wp, pl::LParam lp) {
  YV_PENDING();
  return pl::defaultWindowProc(w, message, wp, lp);
}

pl::LResult xdrv_sys_key_down(pl::Window w, std::uint32_t message, pl::WParam wp, pl::LParam lp) {
  YV_PENDING();
  return pl::defaultWindowProc(w, message, wp, lp);
}

pl::LResult xdrv_sys_key_up(pl::Window w, std::uint32_t message, pl::WParam wp, pl::LParam lp) {
  YV_PENDING();
  return pl::defaultWindowProc(w, message, wp, lp);
}

pl::LResult xdrv_char(pl::Window, std::uint32_t, pl::WParam, pl::LParam) {
  YV_PENDING();
  return 0;
}

pl::LResult xdrv_mouse_wheel(pl::Window w, std::uint32_t message, pl::WParam wp, pl::LParam lp) {
  YV_PENDING();
  return pl::defaultWindowProc(w, message, wp, lp);
}

// The value is copied, so a later change to the caller's variable does not alter the hold until
// this is called again.
void set_display_hold(int& flag) {
  YV_PENDING();
  g_hold = flag;
}

int display_hold() {
  YV_PENDING();
  return g_hold;
}

// The constant 0 tells callers that no drag has the cursor.
int cursor_held() {
  YV_PENDING();
  return 0;
}

void clear_drag_cursor() { YV_PENDING(); }

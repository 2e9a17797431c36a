#pragma once
// The drawing window's procedure and the display layer's handlers of the
// keyboard and wheel messages that the main window passes on.
#include "platform/window/types.h"

pl::LResult yv2dwindow_proc(pl::Window w, std::uint32_t message, pl::WParam wp, pl::LParam lp);
pl::LResult xdrv_key_down(pl::Window w, std::uint32_t message, pl::WParam wp, pl::LParam lp);
pl::LResult xdrv_key_up(pl::Window w, std::uint32_t message, pl::WParam wp, pl::LParam lp);
pl::LResult xdrv_sys_key_down(pl::Window w, std::uint32_t message, pl::WParam wp, pl::LParam lp);
pl::LResult xdrv_sys_key_up(pl::Window w, std::uint32_t message, pl::WParam wp, pl::LParam lp);
pl::LResult xdrv_char(pl::Window w, std::uint32_t message, pl::WParam wp, pl::LParam lp);
pl::LResult xdrv_mouse_wheel(pl::Window w, std::uint32_t message, pl::WParam wp, pl::LParam lp);

// While the hold flag is set (around interactive view changes) the main
// window answers every message with 0.
void set_display_hold(int& flag);
int display_hold();
// True while the display layer holds the cursor (a drag with its own cursor).
int cursor_held();
// Clears the display layer's drag-cursor flag.
void clear_drag_cursor();

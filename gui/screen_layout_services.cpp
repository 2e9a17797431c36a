// The screen layout dialog's view of the display: the layout of the drawing
// window's viewports, and the two tool-mode words its radio groups 8 and 9
// switch: the status mode and the grid mode.
#include "attributes/status_mode_word.h"
#include "graphics/text_bridges.h"
#include "graphics/viewports.h"
#include "gui/screen_layout_services.h"

int current_viewport_layout() {
  int layout = 0;
  get_display_mode(layout);  // flushes pending output first
  return layout;
}

int get_tools_switch_word() { return Status_Mode.word; }

int get_tools_mode_word() {
  int mode = 0;
  get_grid_mode(mode);
  return mode;
}

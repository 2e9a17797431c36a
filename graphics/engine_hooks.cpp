/*
 * Supplies hook bodies that mostly do nothing, ignore their arguments and return 0. The exceptions
 * are the message hook, which passes its text to the status line, and the clear-drawing hook,
 * which runs the two layer indicator hooks in turn.
 */
#include "graphics/engine_hooks.h"

#include "graphics/text_bridges.h"

int query_stub(int) { return 0; }
int message_line_hook(std::string_view text) {
  status_message_line(text);
  return 0;
}
int init_program_hook() { return 0; }
int text_string_hook() { return 0; }
int import_entity_hook() { return 0; }
int import_read_hook() { return 0; }
int import_block_hook() { return 0; }
int shell_launch_hook(int, int) { return 0; }
int view_3d_hook(int) { return 0; }
int view_scale_hook() { return 0; }
int view_window_hook(int, int, int) { return 0; }
int view_change_hook() { return 0; }
int bitmap_symbol_hook() { return 0; }
int visibility_hook(int, int, int) { return 0; }
int layer_indicator_hook_a() { return 0; }
int layer_indicator_hook_b() { return 0; }
// Drops the results of both indicator hooks, so a nonzero value from either would not reach the
// caller.
int clear_drawing_hook() {
  layer_indicator_hook_a();
  layer_indicator_hook_b();
  return 0;
}
int redraw_hook() { return 0; }
int print_view_hook() { return 0; }
int print_begin_hook() { return 0; }
int print_job_hook(int, int, int, int, int, int) { return 0; }
int plot_hook() { return 0; }
int hot_link_hook() { return 0; }

#pragma once
// Entry points the engine calls at fixed moments; they return 0 and do
// nothing, but for the message-line hook, which shows each prompt and
// message line in the status line (graphics/text_bridges.h).
#include <string_view>

int query_stub(int a);
int message_line_hook(std::string_view text);
int init_program_hook();
int text_string_hook();
int import_entity_hook();
int import_read_hook();
int import_block_hook();
int shell_launch_hook(int a, int b);
int view_3d_hook(int a);
int view_scale_hook();
int view_window_hook(int a, int b, int c);
int view_change_hook();
int bitmap_symbol_hook();
int visibility_hook(int a, int b, int c);
int layer_indicator_hook_a();
int layer_indicator_hook_b();
// Calls the two layer-indicator hooks.
int clear_drawing_hook();
int redraw_hook();
int print_view_hook();
int print_begin_hook();
int print_job_hook(int a, int b, int c, int d, int e, int f);
int plot_hook();
int hot_link_hook();

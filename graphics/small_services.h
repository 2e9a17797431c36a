#pragma once
// Small services the display layer offers the engine.
#include <string>

// The word with its four bytes in reverse order.
int swap_word(int word);
// Non-zero while a DXF/DWG import runs.
void set_import_mode(int mode);
int get_import_mode();
// The work directory in front of a 256-character file name.
void prefix_work_dir(std::string& name);
// Line-style code of a line width in millimetres (0 beyond 4 mm).
int width_to_pen_code(double width);
void shift_left(int& out, int value, int count);
// Arithmetic: the sign is kept.
void shift_right(int& out, int value, int count);
// 3: what the display can do, read by the main window.
int display_capability_word();

#pragma once
// Small services the engine and the system layers ask of the display device.
#include <string>

// Floating-point masking, the settings files and the C trace close.
#include "graphics/startup_services.h"

// Handles one window message without waiting.
void handle_message_no_wait();
// Nonzero when a window message waits.
int input_pending();
// The environment variable's value; empty when it is not set.
void copy_env_value(const std::string& name, std::string& value);
// Client size, drawing-area width, client height and the screen font's
// character cell.
void get_window_metrics(int& width, int& height, int& drawingWidth, int& drawingHeight,
                        int& charWidth, int& charHeight);
// Drawing-area width, top offset, 0 and the height of the last resize.
void get_drawing_area(int& width, int& top, int& zero, int& height);
// Character width and height, width / 2, (height + 2) / 4 and 0.
void get_char_metrics(int& width, int& height, int& halfWidth, int& quarterHeight, int& zero);
// The small font's cell width and cap height.
void get_font_extents(int& a, int& b);
// Always 1.
void get_device_kind(int& kind);
// The installation directory the device layer keeps, and the work directory.
const std::string& get_program_dir();
std::string get_work_dir_text();
// While set, nothing is saved into the backing store or the saved image.
void set_backing_store_off(int flag);
// A factor (initially 1) of the [Miscellaneous] StretchFactor setting.
void set_stretch_multiplier(int n);
// The device layer's capture word: 1 while a dragged picture is captured.
void Set_Device_Capture(int n);
// 1 while a menu command chosen during a running command waits.
int is_command_queued();
// For the program interpreter: the toolboxes close down, then the program.
[[noreturn]] void quit_program();
// Presets the option pair of the next command (the toolkit's menu preset).
void set_menu_option(int option, int variant);
// Passes the level to the toolkit's toolbox hiding while the tool-bar layout
// is below the minimum layout.
void hide_toolboxes(int level);
// Writes the memory status to the C trace.
void log_memory_status();

namespace yv {
// The stretch factor for a setting: the product with the multiplier, 2 to 16
// as it is, above 16 it becomes 8, below 2 it becomes 2.
int stretchFactor(int setting);
}  // namespace yv

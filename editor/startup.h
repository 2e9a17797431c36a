// Start-up and close-down of the editor, with the built-in defaults used
// when no start-up file is read.
#pragma once

#include <string>
#include <vector>

#include "editor/format.h"

namespace yve {

// The font of the start-up settings.
struct FontBlock {
  std::string face = "Arial";
  int size = 14;
  int pen = 3;
  int bold = 0, italic = 0, underline = 0, strikeout = 0;
  int position = 0;
  double width_factor = 0.0;
};

struct StartupSettings {
  std::string output_path = "zxti_test_output.txt";
  std::string backup_path = "zxti_test_backup.txt";
  int segment_limit = 255;
  std::vector<std::string> message_names;
  double box_width = 200.0, box_height = 100.0;
  int word_wrap = 1, show_box = 1;
  FontBlock font;
  Colour background = 0;
  std::vector<Colour> palette;
};

StartupSettings& startup_settings();
// The built-in settings: paths, limits, message names, box, font and palette.
StartupSettings default_startup_settings();
const std::vector<Colour>& builtin_palette();

// Registers the classes, creates the windows and applies the start-up
// settings (not undoable). False when the main window cannot be made.
bool init_instance(const std::string& command_line, int show);
// Runs the message loop until the main window is gone; the exit code.
int run_message_loop();
void exit_instance();

}  // namespace yve

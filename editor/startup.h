// Start-up and close-down of the editor: the start-up file named on the
// command line, with the built-in defaults used when there is none.
#pragma once

#include <string>
#include <vector>

#include "editor/format.h"
#include "editor_exchange/startup_record.h"

namespace yve {

StartupSettings& startup_settings();
// The built-in settings: paths, limits, message names, box, font and palette.
StartupSettings default_startup_settings();
const std::vector<Colour>& builtin_palette();

// The start-up file named by the command line: a name in double quotes runs
// to the next quote, else to the first blank; none for an empty command line,
// one of 262 characters or more, or a file that does not open.
std::string startup_file_name(const std::string& command_line);
// Reads the start-up file into the settings; false (settings unchanged) when
// it does not open. The segment limit is kept between 1 and the longest line
// text a reader keeps.
bool read_startup_file(const std::string& path);
// The defaults, then the start-up file of the command line when there is
// one; whether a start-up file was read.
bool init_exchange_settings(const std::string& command_line);
// The palette entry of a pen: entry 0 for a pen outside the palette, black
// when the palette is empty.
Colour palette_colour(const std::vector<Colour>& palette, int pen);

// Registers the classes, creates the windows and applies the start-up
// settings (not undoable). False when the main window cannot be made.
bool init_instance(const std::string& command_line, int show);
// Runs the message loop until the main window is gone; the exit code.
int run_message_loop();
void exit_instance();

}  // namespace yve

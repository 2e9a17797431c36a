#pragma once
// Start-up hooks of the display layer: the product texts, the C trace, the
// toolbox lock with the screen and drawing window notes, and the engine's
// installation and work directory fields.

struct Display_Startup_State {
  int toolboxesLocked = 0;  // [miscellaneous] ToolboxesLocked
  int screenWidth = 0;
  int screenHeight = 0;
  int lightBackground = 0;
};
extern Display_Startup_State Display_Startup;

// Receives the product-and-version text and the build tag; does nothing.
void startup_hook(const char* product, const char* build, const void* commandLine);
// Opens ctrace.txt in the work directory when [miscellaneous] ctrace of the
// settings file is above 2.
void ctrace_hook();
// Reads the toolbox lock, chooses the title base by the tool-bar layout,
// notes the screen size and sets the engine's directory fields.
void display_startup_hook();
// Install_Dir and Work_Dir of the configuration (224 characters, upper
// case); a work directory gets the installation's final separator.
void set_engine_directories();

#include <string>
namespace yv {
// A directory field of the given trimmed length ends with the separator: it
// is appended (and the length grows by one) when the last character differs
// and the field has room.
void endDirectoryWith(std::string& field, int& length, char separator);
}  // namespace yv

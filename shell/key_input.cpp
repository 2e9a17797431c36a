// The key input channel, the login and mouse settings and the system colours
// of the window layer's INI file; the mouse check at the end of the start.
#include <cstdlib>
#include <string>

#include "base/units.h"
#include "console/prompt_line.h"
#include "graphics/screen_fonts.h"
#include "gui/system_colours.h"
#include "shell/start_file_units.h"
#include "shell/start_files.h"
#include "shell/start_records.h"

namespace {

constexpr int kTwoButtonFirstMessage = 1271, kTwoButtonMessages = 8;
constexpr int kSystemColoursRead = 1;

int settingsInt(const char* section, const char* key, const char* defaultValue) {
  const std::string text = yv::start::settingsText(section, key, defaultValue);
  char* end = nullptr;
  const long v = std::strtol(text.c_str(), &end, 10);
  if (end == text.c_str()) return std::atoi(defaultValue);
  return static_cast<int>(v);
}

}  // namespace

void Init_Key_Input() {
  Input_Channel = Input_Channel_Record();
  Close_Unit(yv::start::kStartUnit);
  const std::string name = yv::start::settingsText("login", "name", "DEMO");
  Key_Input.loginName = yv::fixedField(name.substr(0, 4), 4);
  Key_Input.loginPrompt = yv::start::settingsText("login", "prompt", "yes") == "yes" ? 1 : 0;
  Key_Input.mouseButtons = settingsInt("mouse buttons", "number", "3");
  Key_Input.twoButtonMessage = settingsInt("mouse buttons", "message", "0");
  const struct {
    const char* key;
    const char* defaultValue;
    int System_Colours_Record::*field;
  } colours[] = {
      {"menu1", "1", &System_Colours_Record::menu1},
      {"menu2", "2", &System_Colours_Record::menu2},
      {"menu3", "3", &System_Colours_Record::menu3},
      {"background", "757575", &System_Colours_Record::background},
      {"text", "0", &System_Colours_Record::text},
      {"highlight", "500000", &System_Colours_Record::highlight},
      {"drawingarea", "0", &System_Colours_Record::drawingArea},
      {"foreground", "999999", &System_Colours_Record::foreground},
  };
  for (const auto& c : colours)
    System_Colours.*c.field = settingsInt("system colours", c.key, c.defaultValue);
  System_Colours.readFlag = kSystemColoursRead;
  Key_Input.startMessage =
      yv::start::settingsText("miscellaneous", "startupmsg", "yes") == "yes" ? 1 : 0;
  Key_Input.buttonAssignment = 124;
}

void Check_Two_Button_Mouse() {
  set_mouse_button_codes(Key_Input.buttonAssignment);
  const int asked = Key_Input.mouseButtons;
  int n = asked;
  set_mouse_button_count(n);
  Key_Input.mouseButtons = n;
  if (asked == 3 && n == 2 && Key_Input.twoButtonMessage == 0) {
    Show_Message_Lines(kTwoButtonMessages, kTwoButtonFirstMessage, 0);
  }
}

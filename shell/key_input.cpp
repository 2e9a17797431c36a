// The key input channel, the login and mouse settings and the system colours
// of the main INI file; the mouse check at the end of the start.
#include "base/units.h"
#include "console/prompt_line.h"
#include "graphics/input_state.h"
#include "graphics/screen_fonts.h"
#include "gui/settings_bridges.h"
#include "gui/system_colours.h"
#include "shell/environment_settings.h"
#include "shell/start_file_units.h"
#include "shell/start_files.h"
#include "shell/start_records.h"
#include "shell/system_colour_words.h"

namespace {

constexpr int kTwoButtonFirstMessage = 1271, kTwoButtonMessages = 8;
constexpr int kSystemColoursRead = 1;

}  // namespace

void Init_Key_Input() {
  Environment_Settings_Record& e = Environment_Settings;
  Input_Channel = Input_Channel_Record();
  Close_Unit(yv::start::kStartUnit);
  yvReadLogin(e.loginPrompt, Key_Input.loginName);
  // The button order saved by the Environment dialog is read back with the
  // count (124 when the keys are missing), so that it outlasts the run.
  yvReadMouseButtons(e.mouseButtons, e.buttonCodes, e.mouseMessage);
  int colours[yv::settings_keys::kSystemColourCount] = {};
  yvReadSystemColours(colours);
  yv::system_colours::setWords(colours);
  System_Colours.readFlag = kSystemColoursRead;
  yvReadStartupMsg(e.startupMessage);
}

void Check_Two_Button_Mouse() {
  Environment_Settings_Record& e = Environment_Settings;
  set_mouse_button_codes(e.buttonCodes);
  // The button actions saved by the Environment dialog hold from the start.
  set_left_pan_off(e.NoLeftButtonPan);
  set_right_drag_off(e.NoRightButtonInq);
  const int asked = e.mouseButtons;
  int n = asked;
  set_mouse_button_count(n);
  e.mouseButtons = n;
  if (asked == 3 && n == 2 && e.mouseMessage == 0) {
    Show_Message_Lines(kTwoButtonMessages, kTwoButtonFirstMessage, 0);
  }
}

// Writing the environment and system colour settings back to the main INI
// file, and the drawing-store lock word the store commands read.
#include <string>

#include "base/fixed_text.h"
#include "graphics/input_state.h"
#include "gui/dlg_table.h"
#include "gui/settings_bridges.h"
#include "shell/environment_command.h"
#include "shell/environment_settings.h"
#include "shell/ini_access.h"
#include "shell/start_records.h"
#include "shell/system_colour_words.h"

void Save_Environment() {
  Environment_Settings_Record& e = Environment_Settings;
  const std::string name(yv::trimmedRight(Key_Input.loginName));
  int length = static_cast<int>(name.size());
  yvWriteLogin(e.loginPrompt, name, length);
  yvWriteMouseButtons(e.mouseButtons, e.buttonCodes, e.mouseMessage);
  int colours[yv::system_colours::kWords] = {};
  yv::system_colours::getWords(colours);
  yvWriteSystemColours(colours);
  yvWriteStartupMsg(e.startupMessage);
  // [Miscellaneous] and [miscellaneous] are one section of the INI file.
  Put_Misc_Int("PASSWORDON", e.PASSWORDON);
  Put_Misc_Int("AutoBackup", yv::environment::autoBackupValue(e.autoBackupChoice));
  Put_Misc_Int("NoLeftButtonPan", e.NoLeftButtonPan);
  set_left_pan_off(e.NoLeftButtonPan);
  Put_Misc_Int("NoRightButtonInq", e.NoRightButtonInq);
  set_right_drag_off(e.NoRightButtonInq);
  Save_Bold_Dialog_Font(e.BoldFontInDialog);
}

void Save_Bold_Dialog_Font(int& flag) {
  Environment_Settings.BoldFontInDialog = flag;
  Put_Misc_Int("BoldFontInDialog", flag);
  dlgSetFontMode(flag);
}

int Password_On() { return Environment_Settings.PASSWORDON; }

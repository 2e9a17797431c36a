// The Environment dialog's words and their start-up reading from
// [Miscellaneous]; the [login], [mouse buttons] and startupmsg words are
// read by Init_Key_Input.
#include "shell/environment_settings.h"

#include "base/engine_reset.h"
#include "shell/ini_access.h"

YV_ENGINE_RECORD(Environment_Settings_Record, Environment_Settings);

void Read_Environment_Options() {
  namespace E = yv::environment;
  Environment_Settings_Record& e = Environment_Settings;
  const struct {
    const char* key;
    int Environment_Settings_Record::*word;
  } switches[] = {
      {"PASSWORDON", &Environment_Settings_Record::PASSWORDON},
      {"BoldFontInDialog", &Environment_Settings_Record::BoldFontInDialog},
      {"NoLeftButtonPan", &Environment_Settings_Record::NoLeftButtonPan},
      {"NoRightButtonInq", &Environment_Settings_Record::NoRightButtonInq},
  };
  for (const auto& s : switches) Get_Misc_Int(s.key, e.*s.word, 0);
  // The automatic backup is on (50) or off (0); any other value is set to 50.
  int slots = E::kAutoBackupSlots;
  Get_Misc_Int("AutoBackup", slots, E::kAutoBackupSlots);
  if (slots != 0 && slots != E::kAutoBackupSlots) Put_Misc_Int("AutoBackup", E::kAutoBackupSlots);
  e.autoBackupChoice = slots == 0 ? E::kAutoBackupOff : E::kAutoBackupOn;
}

void Reload_Options() { Read_Environment_Options(); }

#pragma once
// The 13 words of the Environment dialog, filled at start-up from the main
// INI file and written back by Save_Environment.

struct Environment_Settings_Record {
  int startupMessage = 1;    // 1: [miscellaneous] startupmsg (stored only)
  int loginPrompt = 1;       // 2: [login] prompt, ask for the user name
  int unused3 = 0;           // 3: not shown
  int mouseButtons = 3;      // 4: [mouse buttons] number, 2 or 3
  int buttonCodes = 124;     // 5: left, middle, right actions (124 or 214)
  int unused6 = 1;           // 6: 0 to 900, in memory only
  int unused7 = 1;           // 7: 0 to 700, in memory only
  int mouseMessage = 0;      // 8: [mouse buttons] message (1: no two-button note)
  int PASSWORDON = 0;        // 9: the drawing-store commands ask for access words
  int autoBackupChoice = 2;  // 10: entry of list 3254: 1 off, 2 on
  int BoldFontInDialog = 0;  // 11
  int NoLeftButtonPan = 0;   // 12: the dialog shows its complement
  int NoRightButtonInq = 0;  // 13: the dialog shows its complement
};
extern Environment_Settings_Record Environment_Settings;

namespace yv::environment {
inline constexpr int kWords = 13;
// The words in the dialog's order (item i is word i + 1).
inline constexpr int Environment_Settings_Record::*kWordOrder[kWords] = {
    &Environment_Settings_Record::startupMessage,   &Environment_Settings_Record::loginPrompt,
    &Environment_Settings_Record::unused3,          &Environment_Settings_Record::mouseButtons,
    &Environment_Settings_Record::buttonCodes,      &Environment_Settings_Record::unused6,
    &Environment_Settings_Record::unused7,          &Environment_Settings_Record::mouseMessage,
    &Environment_Settings_Record::PASSWORDON,       &Environment_Settings_Record::autoBackupChoice,
    &Environment_Settings_Record::BoldFontInDialog, &Environment_Settings_Record::NoLeftButtonPan,
    &Environment_Settings_Record::NoRightButtonInq};
inline constexpr int kAutoBackupOff = 1, kAutoBackupOn = 2;
inline constexpr int kAutoBackupSlots = 50;
// [Miscellaneous] AutoBackup of an auto-backup choice: 0 or 50.
inline int autoBackupValue(int choice) {
  const int c = choice < 0 ? -choice : choice;
  return (c > 1 ? c : 1) * kAutoBackupSlots - kAutoBackupSlots;
}
}  // namespace yv::environment

// The [Miscellaneous] words of the dialog (words 9 to 13) at start-up; an
// AutoBackup other than 0 and 50 is written back as 50.
void Read_Environment_Options();
// Re-reads the program options from the main settings file, after a KIRN
// run that may have written them.
void Reload_Options();

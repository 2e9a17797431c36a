#pragma once
// The timed safety save and the command-input lock.

namespace yv::auto_save {
inline constexpr int kNotice = 1196, kQuestion = 1197;
inline constexpr int kBackupItem = -11, kBackupMode = 12;
}  // namespace yv::auto_save

struct Auto_Save_State_Record {
  long interval;      // hundredths of a second (from DEFAULTS.YVA, in seconds)
  long lastSave;      // monotonic clock in hundredths at the last save
  int defaultAnswer;  // the remembered answer of the question
  int backupsStarted;
};
extern Auto_Save_State_Record Auto_Save_State;

// Mode 0 restarts the clock; other modes ask for a safety backup when the
// interval has passed.
void Check_Auto_Save(int mode);
int Check_Command_Lock();
int Command_Code_Free();
// The same test as the point input names it: an entity snap is the default.
inline int Default_Snap_Active() { return Command_Code_Free(); }

namespace yv {
// Test hook: the monotonic clock in hundredths; a value >= 0 replaces it.
void setAutoSaveClock(long hundredths);
}  // namespace yv

#include "database/auto_save.h"

#include <chrono>

#include "base/engine_reset.h"
#include "base/settings.h"
#include "console/drawing_settings.h"
#include "console/macro_state.h"
#include "console/prompt_line.h"
#include "console/typed_input.h"
#include "display/display_state.h"
#include "files/file_commands.h"
#include "graphics/pen_state.h"

using namespace yv;

YV_ENGINE_RECORD(Auto_Save_State_Record, Auto_Save_State, 0, 0, 0, 0);

namespace {
long fixedClock = -1;

// The safety save measures elapsed time on the monotonic clock: a time of
// day would run backwards at midnight and stop the saves for a day.
long nowHundredths() {
  if (fixedClock >= 0) return fixedClock;
  using namespace std::chrono;
  return static_cast<long>(
      duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count() / 10);
}

constexpr int kFreeCodeFirst = 5, kFreeCodeLast = 28;
}  // namespace

void yv::setAutoSaveClock(long hundredths) { fixedClock = hundredths; }

void Check_Auto_Save(int mode) {
  if (macroWord(kMacroPlaying) != 0 || Ini_Write_Blocked != 0 || Auto_Save_State.interval < 1)
    return;
  const long now = nowHundredths();
  if (mode == 0) {
    Auto_Save_State.lastSave = now;
    return;
  }
  if (now - Auto_Save_State.lastSave <= Auto_Save_State.interval) return;
  Auto_Save_State.lastSave = now;
  if (Is_Drawing_Empty() != 0) return;
  Open_Message_Window();
  Show_Message(auto_save::kNotice);
  const int answer = Ask_Yes_No(auto_save::kQuestion, Auto_Save_State.defaultAnswer);
  if (answer >= 0) Auto_Save_State.defaultAnswer = answer;
  if (answer == 1) {
    int status = 1;
    ++Auto_Save_State.backupsStarted;
    File_Command_Group(auto_save::kBackupItem, auto_save::kBackupMode, status);
  }
}

int Command_Code_Free() {
  const int c = Pen_State.defaultSnapMode;
  return (c >= kFreeCodeFirst && c <= kFreeCodeLast && c != 18 && c != 19) ? 1 : 0;
}

int Check_Command_Lock() {
  return (Display_State.commandLock != 0 && Pen_State.commandPhase != 1 &&
          Pen_State.commandPhase != 2 && Command_Code_Free() == 0)
             ? 1
             : 0;
}

#include "shell/command_loop.h"

#include "base/engine_reset.h"
#include "base/tracing.h"
#include "gui/command_path.h"
#include "gui/dialog_hooks.h"
#include "gui/event_reader.h"
#include "gui/frame_services.h"
#include "gui/input_drain.h"
#include "gui/macro_step_bridges.h"
#include "gui/window_table.h"
#include "links/command_running.h"
#include "shell/ini_access.h"
#include "shell/menu_path_recording.h"
#include "shell/menu_routing.h"
#include "shell/menu_tree_dispatch.h"
#include "shell/program_frame.h"
#include "shell/toolbox_services.h"

YV_ENGINE_RECORD(Command_Loop_State, Command_Loop);

namespace {
constexpr int kNoCommand = -1;
constexpr int kFirstMenuId = 100, kLastMenuId = 999;
constexpr int kFirstButton = 4000, kLastButton = 5999;
constexpr int kFirstMacroButton = 4484, kLastMacroButton = 4547;
constexpr int kRepeatMacroCommand = 100;

bool within(int value, int low, int high) { return value >= low && value <= high; }

// Enter in the main window: the last command again, whole, or the
// remembered macro.
int repeatLastCommand() {
  yvDrainInput();
  tcResetPath();
  int result = kNoCommand;
  if (tcRepeatArmed() != 0) {
    Command_Loop.Repeat_Macro_Flag = 1;
    result = kRepeatMacroCommand;
  } else {
    result = tcPopCode();
  }
  tcResetPath();
  return result;
}

void runCommand(int rc) {
  tcSetBusy(1);
  Command_Running.running = 1;
  tcPopCode();  // the identifier
  if (Command_Loop.Repeat_Macro_Flag != 0) {
    tcRunMacroNumber(tcRepeatNumber());
    Command_Loop.Repeat_Macro_Flag = 0;
    tcArmRepeat();
  } else if (within(rc, kFirstMenuId, kLastMenuId)) {
    mnDispatch(tcNextCode);
  } else if (within(rc, kFirstButton, kLastButton)) {
    tbDispatch(tcNextCode);
    if (within(rc, kFirstMacroButton, kLastMacroButton)) tcArmRepeat();
  }
  Command_Running.running = 0;
  tcSetBusy(0);
  // The command chosen meanwhile arrives again as if chosen anew, once.
  if (tcIsQueued() != 0) {
    tcRepostQueued();
    tcSetQueued(0);
  }
}
}  // namespace

int tcNextCode() { return tcPopCode(); }

int tcReadCommand() {
  for (;;) {
    int index = 0, code = G_NONE, value = 0, y = 0;
    gxReadEvent(index, code, value, y);
    int result = code;
    switch (code) {
      case G_LEFT_DOWN: result = kNoCommand; break;
      case G_RIGHT_DOWN:
        // A right press on the main window asks the exit question like every
        // other way out.
        if (tcQuit(0) == kEndLoop) return kEndLoop;
        result = kNoCommand;
        break;
      case G_CHAR:
        if (value == kEnterKeyValue) {
          result = repeatLastCommand();
        } else {
          tcMacroKey();
          result = kNoCommand;
        }
        break;
      default: break;
    }
    if (code == G_QUIT) return kEndLoop;
    if (code == G_CLOSE) {
      if (index == kMainWindowIndex) return tcQuit(0);
      if (tbIsToolboxWindow(index)) {
        tbDeactivate(tbFindByWindow(index));
      } else if (index == gxTextWindowIndex()) {
        gxHideTextWindow();
      }
      continue;
    }
    if (result >= 0 || result == kDropPath) return result;
  }
}

void tcLoop() {
  gxSetFocus(kMainWindowIndex);
  if (yvReplayingFile()) Replay_Loop();
  while (Command_Loop.Quit_Requested == 0) {
    // Whatever the last command left, the next one starts with the normal
    // drawing cursor.
    gxCursorToNormal();
    guiResetCursorMode();
    const int rc = tcReadCommand();
    if (rc == kEndLoop) break;
    yvClearPendingKey();
    if (rc >= 0) runCommand(rc);
    if (rc == kDropPath) {
      while (tcNextCode() != 0) {}
    }
  }
}

int tcQuit(int doNotAsk) {
  ctracePrintf("In tcQuit,flg_dont_ask %d \n", doNotAsk);
  const bool replaying = yvReplayingFile();
  ctracePrintf("In tcQuit,yvReplayingFile() %d \n", replaying ? 1 : 0);
  // The normal end is noted only once the user has decided to leave.
  if (doNotAsk == 0 && !replaying && !Exit_Dialog()) return 0;
  Set_Normal_Termination();
  Command_Loop.Quit_Requested = 1;
  if (replaying) {
    tbCloseDown();
    mainCloseDown();
  }
  return kEndLoop;
}

void Replay_Loop() {
  // The replayed codes are read only while the path's read index is in
  // range: an index left past the end by the last command would read 0 for
  // ever and the replay would never end.
  tcResetPath();
  Command_Loop.Replay_Stop_Flag = 0;
  while (Command_Loop.Replay_Stop_Flag == 0) {
    Command_Loop.Quit_Requested = 0;
    while (yvReplayingFile() && Command_Loop.Replay_Stop_Flag == 0 &&
           Command_Loop.Quit_Requested == 0) {
      Replay_Pause();
      if (!yvReplayingFile()) break;  // the user ended the replay in its pause
      yvMacroStep();
    }
    if (Replay_Restart_Wanted()) {
      Replay_Restart();
    } else {
      Command_Loop.Replay_Stop_Flag = 1;
    }
  }
  Close_Replay_Window();
}

void Stop_Replay() { Command_Loop.Replay_Stop_Flag = 1; }

void Replay_Not_Stopped(int& running) { running = Command_Loop.Replay_Stop_Flag == 0 ? 1 : 0; }

void Run_Nested_Command_Loop() {
  Command_Loop_State& c = Command_Loop;
  const int depth = ++c.Nested_Depth;
  c.Nested_End_Depth = 0;
  tcResetPath();
  // The macro's commands come from its menu-path records; the loop ends at
  // its end, or when the program is to end meanwhile.
  while (c.Nested_End_Depth != depth && c.Quit_Requested == 0 && yvReplayingFile()) {
    yvMacroStep();
    tcResetPath();
  }
  c.Nested_End_Depth = 0;
  --c.Nested_Depth;
}

void End_Nested_Command_Loop() { Command_Loop.Nested_End_Depth = Command_Loop.Nested_Depth; }

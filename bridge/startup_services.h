#pragma once
// Services of the program's start-up and close-down: the prompt-file failure,
// timer 3 of the drawing window and the removal of old work files; the engine
// trace set-up (Start_Traces) comes with them from the bottom layer.
#include "base/engine_trace.h"

// A system-modal stop box ("Could not open Prompt File.  Quitting." /
// "File Error"), then the orderly close-down with exit code
// yv::kExitNoPromptFile. Does not return.
[[noreturn]] void Quit_No_Prompt_File();
// Starts timer 3 of the drawing window with the interval set by
// yv::setTimer3Interval (300 ms unless set).
void Start_Timer_3();
// Deletes every YVTMPZ0*.TMP of the work directory.
void Delete_Temp_Files();
// Removes the private copies that saves of a run that was killed or crashed
// left in the work directory and its INIFILES folder; a copy that a save of
// another running instance still holds stays. Gives the number removed.
int Remove_Stale_Save_Copies();

namespace yv {
// Exit codes of a close-down after a failed start-up.
constexpr int kExitNoPromptFile = 3;
constexpr int kExitNoLibrary = 4;
constexpr int kExitCorruptToolbox = 5;
// A fatal stop of the engine (Stop_Program other than its orderly mode 9, a
// stop after a read error): the run failed, whatever the close-down did.
constexpr int kExitFatalStop = 6;

void setTimer3Interval(int milliseconds);
int timer3Interval();
}  // namespace yv

#pragma once
// Base services of the program's start-up and close-down: the prompt-file
// failure, the engine trace set-up, timer 3 of the drawing window and the
// removal of old work files.

// A system-modal stop box ("Could not open Prompt File.  Quitting." /
// "File Error"), then the orderly close-down with exit code
// yv::kExitNoPromptFile. Does not return.
[[noreturn]] void Prompt_File_Error();
// Reads the engine-trace level of the main INI file ([miscellaneous] ftrace)
// and, when it is not 0, opens ftrace.txt on yv::kEngineTraceUnit in the
// directory for writable files (the work directory while none is set).
void Init_Ftrace();
// Starts timer 3 of the drawing window with the interval set by
// yv::setTimer3Interval (300 ms unless set).
void Start_Timer_3();
// Deletes every YVTMPZ0*.TMP of the work directory.
void Delete_Temp_Files();

namespace yv {
// Exit codes of a close-down after a failed start-up.
constexpr int kExitNoPromptFile = 3;
constexpr int kExitNoLibrary = 4;
constexpr int kExitCorruptToolbox = 5;
// A fatal stop of the engine (Stop_Program other than its orderly mode 9, a
// stop after a read error): the run failed, whatever the close-down did.
constexpr int kExitFatalStop = 6;
// The unit of the engine's trace file.
constexpr int kEngineTraceUnit = 23;

void setTimer3Interval(int milliseconds);
int timer3Interval();
// The engine-trace level Init_Ftrace read.
int ftraceLevel();
}  // namespace yv

#pragma once
// Command keys typed while the program waits for a choice, for the 3D view
// set-up or between commands: undo and redo, the macro recorder, function-key
// macros, redraws and zoom run at once; other keys are collected as the
// number of an option.
namespace yv::macro_keys {
// Results besides a pointer code (1 to 20).
inline constexpr int kCancelled = 4;
inline constexpr int kOptionTyped = 9;  // the number is in Option_Panel_State.typedOption
inline constexpr int kMacroStarted = -19;
// Modes: 0 or more wait for a pointer event or a key; -9 waits for keys as
// though a digit had been typed; other negative values poll.
inline constexpr int kPoll = -1;
inline constexpr int kWaitAsTyping = -9;
}  // namespace yv::macro_keys

// result: the mode on entry, the result on return (unchanged when only
// command keys were typed or nothing was pending). done is set to 1 when the
// call produced a result or ran a command that ends the wait; a call with
// done already set returns at once.
void Run_Macro_Key(int& result, int& done);

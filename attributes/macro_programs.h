#pragma once
// Macro symbol files and KIRN programs run by number (the toolbox's numbered
// slot buttons).
#include <string>

// Runs a macro symbol file: the named one, or the one asked for when the
// name is blank; an entry index of 0 or more takes the file of that
// tool-button entry (callers without one pass -1). Status 0 at every normal
// end, else the open's status.
void Run_Macro_Symbol_File(const std::string& name, int& status, int entry);
// The KIRN program driver: code -1 asks for programs until the picker is
// cancelled, -2 runs the demonstration program, -3 asks unless a program was
// started before, 99999 takes the continuation record, any other code is a
// KIRN tool-button entry. Programs that a run starts run after it.
void Run_Kirn_Program(int code);

// The driver's choice of its next program: from the picker (key above 2:
// cancelled), the demonstration, the continuation, a tool button, or the
// stacks: a pending program, and for a suspended run its callee first
// (state -3 becomes -2), then the run's own program (-2 becomes -1).
struct Kirn_Next_Program {
  std::string name, arguments;
  int key = 0;
};
Kirn_Next_Program Kirn_Choose_Next(int code);

namespace yv::kirn {
inline constexpr int kAskProgram = -1, kDemoProgram = -2, kAskOnceProgram = -3;
inline constexpr int kContinuation = 99999;
}  // namespace yv::kirn

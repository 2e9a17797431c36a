#pragma once
// Macro symbol files and KIRN programs run by number (the toolbox's numbered
// slot buttons).
#include <string>

// Runs macro symbol file n (or the named one when the name is not empty).
void Run_Macro_Symbol_File(int n, const std::string& name);
// The KIRN program driver: code -1 asks for programs until the picker is
// cancelled, -2 runs the demonstration program, -3 asks unless a program was
// started before, 99999 takes the continuation record, any other code is a
// KIRN tool-button entry. Programs that a run starts run after it.
void Run_Kirn_Program(int code);

namespace yv::kirn {
inline constexpr int kAskProgram = -1, kDemoProgram = -2, kAskOnceProgram = -3;
inline constexpr int kContinuation = 99999;
}  // namespace yv::kirn

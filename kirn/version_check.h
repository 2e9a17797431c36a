#pragma once
// The check of the interpreter version a program was made for: a program
// newer than this interpreter, or much older, is told about once while
// Yorvane runs. The program's version word is Kirn_Loader.programVersion.

namespace yv::kirn {
// The interpreter's version, which opcode 364 gives programs.
inline constexpr int kInterpreterVersion = 970;
// Older than this by more than the span: the program is told it is old.
inline constexpr int kOlderSpan = 120;
inline constexpr int kNewerMessage = 2347, kNewerAdvice = 2348;
inline constexpr int kOlderMessage = 2349, kOlderAdvice = 2350;
}  // namespace yv::kirn

struct Kirn_Version_Check_Record {
  int suppress = 0;  // the program asked for no check; cleared at every start
  int done = 0;      // the check ran: it never runs again while Yorvane runs
};
extern Kirn_Version_Check_Record Kirn_Version_Check_State;

// Unless suppressed or done: messages for a version above the interpreter's
// or more than the span below it; then marked done.
void Kirn_Version_Check();

#pragma once
// How one KIRN program starts another and is resumed afterwards: the stack of
// programs to come back to and the stack of suspended runs.
#include <string>
#include <vector>

namespace yv::kirn {
inline constexpr int kProgramStackLimit = 32000;
inline constexpr int kRunStackLimit = 8000;
// States of a suspended run.
inline constexpr int kRunSuspended = -3;  // the started program not yet run
inline constexpr int kRunCalleeRan = -2;  // the started program has been run
inline constexpr int kRunToResume = -1;   // Run_Kirn_Code resumes it
}  // namespace yv::kirn

struct Kirn_Pending_Program {
  std::string argumentText;  // 512
  std::string programName;   // 256
};

struct Kirn_Suspended_Run {
  int slot = 0, modeWord = 0, jumped = 0, sp = -1, resumePc = 0, fp = 0;
  int state = 0;  // yv::kirn::kRun* or 0 once resumed
};

struct Kirn_Chain_Record {
  int starting = 0;   // 1 while Run_Kirn_Proc or Exe_Kirn runs
  int quitChain = 0;  // set by a start with mode 3: the driver stops
  std::vector<Kirn_Pending_Program> programStack;
  std::vector<Kirn_Suspended_Run> runStack;
};
extern Kirn_Chain_Record Kirn_Chain;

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
// Messages of a full stack: the chain ends there.
inline constexpr int kProgramStackFull = 4240;
inline constexpr int kRunStackFull = 4241;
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
  std::string lastProgram;  // the program that ran last (256)
  // The driver's continuation record (its code 99999): nothing fills it yet.
  std::string continuationName, continuationArguments;
};
extern Kirn_Chain_Record Kirn_Chain;

// Banner on, quit off, both stacks empty.
void Kirn_Reset_Chain();
// Pushes the loader's argument text and program name. A full stack takes
// nothing: the chain ends (stop flag set, message shown) and false returns.
bool Kirn_Push_Program();
// The top pair, removed; blank texts when the stack is empty.
void Kirn_Pop_Program(std::string& argumentText, std::string& programName);
// Pushes the machine's run (current slot, mode word, jump flag, stack and
// frame, pc + 1) with state suspended; a full stack ends the chain as above.
bool Kirn_Push_Run();
// Restores the registers of the top run, clears its state and removes it;
// nothing when the stack is empty.
void Kirn_Resume_Run();
// Resets the chain, forgets the last program and releases every slot.
// (Close_Kirn_Programs is the same.)
void Kirn_Release_All();
// Ends the chain of programs: the driver stops after the current run.
void Kirn_End_Chain(int message);

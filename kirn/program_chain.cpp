#include "kirn/program_chain.h"

#include "base/engine_reset.h"
#include "console/prompt_line.h"
#include "database/program_tables.h"
#include "kirn/machine.h"
#include "kirn/program_loader.h"

YV_ENGINE_RECORD(Kirn_Chain_Record, Kirn_Chain);

using namespace yv::kirn;

void Kirn_Reset_Chain() {
  Kirn_Loader.bannerFlag = 1;
  Kirn_Chain.quitChain = 0;
  Kirn_Chain.programStack.clear();
  Kirn_Chain.runStack.clear();
}

void Kirn_End_Chain(int message) {
  Kirn_Loader.stopChain = 1;
  Show_Message(message);
}

// A full stack used to overwrite its top entry, losing the program to come
// back to; now the chain ends instead.
bool Kirn_Push_Program() {
  if (static_cast<int>(Kirn_Chain.programStack.size()) >= kProgramStackLimit) {
    Kirn_End_Chain(kProgramStackFull);
    return false;
  }
  Kirn_Chain.programStack.push_back({Kirn_Loader.argumentText, Kirn_Loader.programName});
  return true;
}

void Kirn_Pop_Program(std::string& argumentText, std::string& programName) {
  argumentText.clear();
  programName.clear();
  if (Kirn_Chain.programStack.empty()) return;
  argumentText = std::move(Kirn_Chain.programStack.back().argumentText);
  programName = std::move(Kirn_Chain.programStack.back().programName);
  Kirn_Chain.programStack.pop_back();
}

bool Kirn_Push_Run() {
  if (static_cast<int>(Kirn_Chain.runStack.size()) >= kRunStackLimit) {
    Kirn_End_Chain(kRunStackFull);
    return false;
  }
  const Kirn_Machine_Record& m = Kirn_Machine;
  Kirn_Chain.runStack.push_back(
      {Program_Slot_Tables.currentSlot, m.modeWord, m.jumped, m.sp, m.pc + 1, m.fp, kRunSuspended});
  return true;
}

void Kirn_Resume_Run() {
  if (Kirn_Chain.runStack.empty()) return;
  const Kirn_Suspended_Run run = Kirn_Chain.runStack.back();
  Kirn_Chain.runStack.pop_back();
  Program_Slot_Tables.currentSlot = run.slot;
  Kirn_Machine.modeWord = run.modeWord;
  Kirn_Machine.jumped = run.jumped;
  Kirn_Machine.sp = run.sp;
  Kirn_Machine.pc = run.resumePc;
  Kirn_Machine.fp = run.fp;
}

#include "gui/kirn_procedures.h"

#include "base/engine_reset.h"
#include "base/pending.h"

namespace {
struct Kirn_Proc_Hook {
  Kirn_Proc_Runner runner = nullptr;
};
}  // namespace
YV_ENGINE_RECORD(Kirn_Proc_Hook, kirnProcHook);

void Run_Kirn_Proc(int& procedure, int& argument) {
  if (kirnProcHook.runner) {
    kirnProcHook.runner(procedure, argument);
    return;
  }
  YV_PENDING();
}

Kirn_Proc_Runner guiSetKirnProcRunner(Kirn_Proc_Runner runner) {
  Kirn_Proc_Runner previous = kirnProcHook.runner;
  kirnProcHook.runner = runner;
  return previous;
}

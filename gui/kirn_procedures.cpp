#include "gui/kirn_procedures.h"

#include "base/engine_reset.h"
#include "base/tracing.h"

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
  // Only a toolkit without the program's start-up (a test of its own) has
  // no runner: the request is traced, not lost silently.
  ctracePrintf("Run_Kirn_Proc %d %d: no program runner\n", procedure, argument);
}

Kirn_Proc_Runner guiSetKirnProcRunner(Kirn_Proc_Runner runner) {
  Kirn_Proc_Runner previous = kirnProcHook.runner;
  kirnProcHook.runner = runner;
  return previous;
}

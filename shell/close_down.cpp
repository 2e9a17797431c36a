#include <cstdlib>

#include "base/startup_services.h"
#include "base/tracing.h"
#include "graphics/startup_services.h"
#include "output/yvdll_binding.h"
#include "shell/program_frame.h"

namespace {
int exitCode = 0;
}

namespace yv {
void setCloseDownExitCode(int code) { exitCode = code; }
int closeDownExitCode() { return exitCode; }
}  // namespace yv

void mainCloseDown() {
  ctracePrintf("IN mainCloseDown\n");
  yvdllFree();
  Delete_Temp_Files();
  trcClose();
  ctrace_close();
  std::exit(exitCode);
}

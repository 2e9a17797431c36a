#include <cstdlib>

#include "base/pending.h"
#include "shell/close_down.h"

// The shell's close-down order is not built yet: the process ends with the
// exit code the close-down gives.
void mainCloseDown() {
  YV_PENDING();
  std::exit(0);
}

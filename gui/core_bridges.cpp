// Start and close of the engine's core.
#include "gui/core_bridges.h"

#include "graphics/device_startup.h"
#include "graphics/core_close.h"
#include "graphics/startup_hooks.h"
#include "shell/engine_start.h"

namespace {
int g_coreUp = 0;
}

int yvCoreStart() {
  // The flag reads 0 while the hook and Core_Start run, so yvCoreUp reports 1 only after
  // Core_Start has returned.
  g_coreUp = 0;
  display_startup_hook();
  int result = Core_Start();
  g_coreUp = 1;
  return result;
}

void yvCoreClose() {
  Close_Down_Core();
  closeg();
}

int yvCoreUp() { return g_coreUp; }

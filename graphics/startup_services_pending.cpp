#include <cfenv>

#include "base/directories.h"
#include "base/pending.h"
#include "base/settings.h"
#include "base/tracing.h"
#include "graphics/startup_services.h"

// The display device is not built yet: these bodies keep the settings the
// device would pass on and leave the device itself alone.

void mask_fp_exceptions() {
  YV_PENDING();
  std::fenv_t environment;
  std::feholdexcept(&environment);  // non-stop mode: every exception masked
}

void set_ini_location(const char* fileName) {
  YV_PENDING();
  setDirectoryIniFile(fileName);
}

void set_toolkit_ini_path(const char* fileName) {
  YV_PENDING();
  setMainIniFile(fileName);
}

void set_no_ini_writes() {
  YV_PENDING();
  Ini_Write_Blocked = 1;
}

void ctrace_close() {
  YV_PENDING();
  ctraceClose();
}

/*
 * Passes on the system's release numbers with a fixed platform id.
 */
#include "shell/system_version.h"

#include "base/system_version.h"

int Get_System_Version(int& major, int& minor) {
  yv::systemRelease(major, minor);
  return kPlatformNtFamily;
}

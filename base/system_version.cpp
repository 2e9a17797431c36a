/*
 * Takes major and minor from uname's release text; "6" alone leaves minor 0.
 */
#include "base/system_version.h"

#include <sys/utsname.h>

#include <cstdio>

void yv::systemRelease(int& major, int& minor) {
  major = minor = 0;
  utsname info{};
  if (uname(&info) != 0) return;
  std::sscanf(info.release, "%d.%d", &major, &minor);
}

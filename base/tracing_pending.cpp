#include <cstdarg>
#include <cstdio>
#include <cstdlib>

#include "base/pending.h"
#include "base/tracing.h"

// The C trace file is not built yet: its lines go to standard error while
// YV_CTRACE is set.
void ctracePrintf(const char* format, ...) {
  YV_PENDING();
  if (std::getenv("YV_CTRACE") == nullptr) return;
  va_list args;
  va_start(args, format);
  std::vfprintf(stderr, format, args);
  va_end(args);
}

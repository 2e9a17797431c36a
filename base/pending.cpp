#include "base/pending.h"

#include <cstdio>
#include <cstdlib>

#include "base/tracing.h"

namespace yv {
namespace {
int seen = 0;
}

// The line goes to the trace file (when tracing is on) and, when
// YV_PENDING_LOG is set, to standard error too.
void pendingCall(const char* function, const char* file, int line) {
  ++seen;
  char text[512];
  std::snprintf(text, sizeof text, "pending> %s (%s:%d)\n", function, file, line);
  traceLine(text);
  if (std::getenv("YV_PENDING_LOG") != nullptr) std::fputs(text, stderr);
}

int pendingCallsSeen() { return seen; }
}  // namespace yv

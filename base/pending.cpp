#include "base/pending.h"

#include <cstdio>
#include <cstdlib>

namespace yv {
namespace {
int seen = 0;
}

// The trace service routes this line to the trace file once it is open; until
// then (and in tests) it goes to standard error when YV_PENDING_LOG is set.
void pendingCall(const char* function, const char* file, int line) {
  ++seen;
  if (std::getenv("YV_PENDING_LOG") != nullptr) {
    std::fprintf(stderr, "pending> %s (%s:%d)\n", function, file, line);
  }
}

int pendingCallsSeen() { return seen; }
}  // namespace yv

#pragma once
// Marks a service whose own subsystem is not built yet: the body is the least
// honest one its callers need. The first call of each marked body is written to
// the trace, so a run shows which unfinished services it reached.
//
//   void Some_Service(int& status) { YV_PENDING(); status = 0; }
//
// Grep for YV_PENDING to see what is left.

namespace yv {
// Records the first call of the pending body at file:line (function name given).
void pendingCall(const char* function, const char* file, int line);
// Number of distinct pending bodies reached so far in this process.
int pendingCallsSeen();
}  // namespace yv

#define YV_PENDING()                                   \
  do {                                                 \
    static bool yvPendingSeen_ = false;                \
    if (!yvPendingSeen_) {                             \
      yvPendingSeen_ = true;                           \
      ::yv::pendingCall(__func__, __FILE__, __LINE__); \
    }                                                  \
  } while (0)

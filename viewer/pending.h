#pragma once
// Marks a viewer service whose own part of the viewer is not built yet: the
// body is the least honest one its callers need. The first call of each marked
// body is written to the message log, so a run shows which unfinished services
// it reached. Grep for YV_PENDING to see what is left.

namespace vz {
// Logs the first call of the pending body (function name, file, line).
void pendingCall(const char* function, const char* file, int line);
}  // namespace vz

#define YV_PENDING()                                   \
  do {                                                 \
    static bool yvPendingSeen_ = false;                \
    if (!yvPendingSeen_) {                             \
      yvPendingSeen_ = true;                           \
      ::vz::pendingCall(__func__, __FILE__, __LINE__); \
    }                                                  \
  } while (0)

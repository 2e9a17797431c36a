#include "base/pending.h"
#include "base/pending_calls.h"
#include "display/local_axes_command.h"

// The command is not built yet: the call is noted and nothing changes.
void Local_Axes_Command(int code, int& changed) {
  YV_PENDING();
  changed = 0;
  yv::notePendingCall("Local_Axes_Command", {code});
}

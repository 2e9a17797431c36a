#include "attributes/attribute_display.h"
#include "base/pending.h"
#include "base/pending_calls.h"

// Pending: the attribute display is not built; the call is noted and the
// text window says that the command is not available yet.
void Attach_NGA_Command(int mode, int& option) {
  YV_PENDING();
  yv::notePendingCommand("Attach_NGA_Command", {mode, option});
}

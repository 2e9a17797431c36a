// Cut is not built yet: it says so and changes nothing.
#include "base/pending.h"
#include "base/pending_calls.h"
#include "shell/cut_command.h"

void Cut_Command() {
  YV_PENDING();
  yv::notePendingCommand("Cut_Command");
}

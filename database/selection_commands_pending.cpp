#include "base/pending.h"
#include "base/pending_calls.h"
#include "database/selection_commands.h"

// The compose command is not built yet: it says that it is not available
// and changes nothing.

void Compose_Drawing_Command() {
  YV_PENDING();
  yv::notePendingCommand("Compose_Drawing_Command");
}

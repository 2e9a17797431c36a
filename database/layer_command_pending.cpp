#include "base/pending.h"
#include "base/pending_calls.h"
#include "database/layer_command.h"

// The layer lists are not built yet: the call is noted, no layer changes.
void Layer_Command(int code, std::string& /*name*/) {
  YV_PENDING();
  yv::notePendingCall("Layer_Command", {code});
}

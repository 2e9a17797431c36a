#include "base/pending.h"
#include "base/pending_calls.h"
#include "database/layer_command.h"

// The layer dialog is not built yet: the call is noted, no layer changes.
void Layer_List_Dialog(int mode) {
  YV_PENDING();
  yv::notePendingCall("Layer_List_Dialog", {mode});
}

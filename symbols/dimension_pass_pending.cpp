#include "base/pending.h"
#include "base/pending_calls.h"
#include "symbols/dimension_pass.h"

// The pass is not built yet: its call is noted only.
void Dimension_Pass() {
  YV_PENDING();
  yv::notePendingCall("Dimension_Pass");
}

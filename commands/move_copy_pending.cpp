#include "base/pending.h"
#include "base/pending_calls.h"
#include "commands/move_copy.h"

// Pending: the confirmation question of a selection is not built; the
// selection is taken as it is.
void Confirm_Selection(int ask, int& again) {
  YV_PENDING();
  yv::notePendingCall("Confirm_Selection", {ask});
  again = 0;
}

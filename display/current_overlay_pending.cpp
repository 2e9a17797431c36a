#include "base/pending.h"
#include "base/pending_calls.h"
#include "display/current_overlay.h"

// Pending: the overlay of the current element is not drawn yet.
void Show_Current_Overlay(int mode) {
  YV_PENDING();
  yv::notePendingCall("Show_Current_Overlay", {mode});
}

#include "base/pending.h"
#include "base/pending_calls.h"
#include "display/link_blink.h"

// Pending: hot-link marks do not blink yet.
void Transition_Image_Step(int code) {
  YV_PENDING();
  yv::notePendingCall("Transition_Image_Step", {code});
}

/*
 * Only notes the call and its mode; no hot-link word is set here.
 */
#include "base/pending.h"
#include "base/pending_calls.h"
#include "links/hot_link_mode.h"

void Set_Hot_Link_Mode(int mode) {
  YV_PENDING();
  yv::notePendingCall("Set_Hot_Link_Mode", {mode});
}

#include "base/pending.h"
#include "base/pending_calls.h"
#include "links/hot_link_command.h"

// Pending: hot-link mode is not built yet; nothing is followed.
void Hot_Link_Mode(int& status) {
  YV_PENDING();
  yv::notePendingCall("Hot_Link_Mode", {status});
}

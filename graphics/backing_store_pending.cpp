#include "base/pending.h"
#include "base/pending_calls.h"
#include "graphics/backing_store.h"

// Not built yet: nothing is copied and the store counts as off.
int blit_backing_store(int n) {
  YV_PENDING();
  yv::notePendingCall("blit_backing_store", {n});
  return 0;
}

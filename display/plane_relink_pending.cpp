#include "base/pending.h"
#include "base/pending_calls.h"
#include "display/plane_relink.h"

// The relinking is not built yet: its call is noted, the plane stays as it is.
void Relink_Plane(int plane) {
  YV_PENDING();
  yv::notePendingCall("Relink_Plane", {plane});
}

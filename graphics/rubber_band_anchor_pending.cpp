#include "base/pending.h"
#include "base/pending_calls.h"
#include "graphics/rubber_band_anchor.h"

// Pending: the echo is not anchored yet; the call is noted.
void Rubber_Band_From(double /*x*/, double /*y*/, double /*z*/) {
  YV_PENDING();
  yv::notePendingCall("Rubber_Band_From");
}

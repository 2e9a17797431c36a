/*
 * Four snap steps of one form: each runs YV_PENDING and returns kFailed, its unnamed Snap_Input
 * neither read nor changed.
 */
#include "base/pending.h"
#include "console/point_snaps.h"

namespace yv::snap {
Outcome entitySnap(Snap_Input&) {
  YV_PENDING();
  return Outcome::kFailed;
}
Outcome lineMeetsPicked(Snap_Input&) {
  YV_PENDING();
  return Outcome::kFailed;
}
Outcome relativeSnap(Snap_Input&) {
  YV_PENDING();
  return Outcome::kFailed;
}
Outcome constructionSnap(Snap_Input&) {
  YV_PENDING();
  return Outcome::kFailed;
}
}  // namespace yv::snap

#include "base/pending.h"
#include "base/pending_calls.h"
#include "geometry/plane_outline_cut.h"

// The cut is not built yet: its call is noted and nothing is cut.
void Cut_Plane_Outline(int plane, const double (&)[6], int zero, int value,
                       Plane_Outline_Cut& results) {
  YV_PENDING();
  yv::notePendingCall("Cut_Plane_Outline", {plane, zero, value});
  results = Plane_Outline_Cut{};
}

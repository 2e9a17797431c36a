#include "base/pending.h"
#include "base/pending_calls.h"
#include "geometry/plane_outline_cut.h"

// The cut of a plane outline belongs to the plane modelling, which does not
// have it yet: the call is noted and nothing is cut.
void Cut_Plane_Outline(int n, const double (&)[6], int value, Plane_Cut_Results& results) {
  YV_PENDING();
  yv::notePendingCall("Cut_Plane_Outline", {n, value});
  results = Plane_Cut_Results{};
}

#pragma once
// The planes a selection's filter passes, for the commands that change
// them all at once.
#include <algorithm>

#include "console/drawing_counts.h"
#include "database/entities.h"
#include "database/entity_class.h"
#include "database/journal.h"
#include "database/plane_record.h"
#include "database/records.h"
#include "database/selection.h"

namespace yv {

// Calls visit(n) for every plane from first to last that is in use and
// passes the selection's filter; returns how many there were.
template <class Visit>
int forEachSelectedPlane(int first, int last, Visit visit) {
  int count = 0;
  for (int n = std::max(first, 1); n <= last; ++n) {
    Load_Plane(n);
    if (Current.plane.rec.w[yv::plane::kStyle] == yv::plane::kFree) continue;
    if (Entity_Passes_Filter(yv::kPlaneClass, n) != 0) continue;
    visit(n);
    ++count;
  }
  return count;
}

// The same over every plane of the drawing.
template <class Visit>
int forEachSelectedPlane(Visit visit) {
  return forEachSelectedPlane(1, Drawing_Counts.highest(yv::kPlaneClass), visit);
}

// The same as one undo step, opened before the first plane changes.
template <class Change>
int changeSelectedPlanesInOneStep(Change change) {
  bool stepOpen = false;
  return forEachSelectedPlane([&](int n) {
    if (!stepOpen) Journal_Step(0);
    stepOpen = true;
    change(n);
  });
}

}  // namespace yv

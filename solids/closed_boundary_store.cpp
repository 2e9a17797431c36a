/*
 * Turns a traced outline into a plane, or removes a failed trace's points.
 */
#include "solids/closed_boundary_store.h"

#include "database/entity_operations.h"
#include "database/point_operations.h"
#include "display/plane_words.h"
#include "graphics/pen_state.h"

namespace {
constexpr int kPlainPlane = 1;
}

int Store_Closed_Boundary_Plane(const std::vector<int>& words) {
  int plane = 0;
  Store_Plane_Record(words.data(), static_cast<int>(words.size()), 0, 0, plane, kPlainPlane);
  // Without a number there is no plane to finish; the caller reads the 0 as failure and removes
  // the trace's points.
  if (plane == 0) return 0;
  Restore_Attributes();
  End_Plane_Entity(plane, 0);
  return plane;
}

void Remove_Trace_Points(const std::vector<int>& points) {
  // Newest first, as undo would take them back.
  for (auto p = points.rbegin(); p != points.rend(); ++p) Delete_Free_Point(*p);
}

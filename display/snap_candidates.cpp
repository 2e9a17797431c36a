/*
 * Projects each offered model point into the view and inserts it by its distance from the target
 * into parallel arrays. Points offered before a start or after a stop are ignored; stopping clears
 * only the switch, so the list stays readable.
 */
#include "display/snap_candidates.h"

#include <cmath>

#include "base/engine_reset.h"
#include "geometry/drawing_scale.h"
#include "geometry/space_vectors.h"
#include "geometry/view_projection.h"

YV_ENGINE_RECORD(Snap_Candidate_Collection_Record, Snap_Candidate_Collection);

using namespace yv::snap_candidates;

void Start_Snap_Candidates(double u, double v, double radius) {
  Snap_Candidate_Collection_Record& c = Snap_Candidate_Collection;
  // Read before the record is cleared, so both choices carry over into the new collection.
  const int single = c.singleCandidate, endsOnly = c.strokeEndsOnly;
  c = Snap_Candidate_Collection_Record{};
  c.strokeEndsOnly = endsOnly;
  c.on = 1;
  c.targetU = u;
  c.targetV = v;
  c.radius = radius;
  c.singleCandidate = single;
}

void Stop_Snap_Candidates() { Snap_Candidate_Collection.on = 0; }

void Record_Snap_Candidate(double x, double y, double z) {
  Snap_Candidate_Collection_Record& c = Snap_Candidate_Collection;
  if (c.on == 0) return;
  double u = 0, v = 0;
  View_Project_Point(x, y, z, u, v);
  const double d = std::hypot(u - c.targetU, v - c.targetV);
  if (d > c.radius) return;
  const double tolerance = Drawing_Scale_Common.coincidenceTolerance;
  // Compared in model space, so distinct points that merely overlap in the view are both kept.
  for (int i = 0; i < c.count; ++i) {
    if (Distance_3D(x, y, z, c.x[i], c.y[i], c.z[i]) <= tolerance) return;
  }
  const int room = c.singleCandidate != 0 ? 1 : kMax;
  int at = c.count;
  while (at > 0 && c.distance[at - 1] > d) --at;
  if (at >= room) return;
  // When full, the last entry is overwritten: with 20 kept and at = 5, entries 5 to 18 move to 6
  // to 19.
  const int last = c.count < room ? c.count : room - 1;
  for (int i = last; i > at; --i) {
    c.x[i] = c.x[i - 1];
    c.y[i] = c.y[i - 1];
    c.z[i] = c.z[i - 1];
    c.distance[i] = c.distance[i - 1];
  }
  c.x[at] = x;
  c.y[at] = y;
  c.z[at] = z;
  c.distance[at] = d;
  if (c.count < room) ++c.count;
  c.bestDistance = c.distance[0];
}

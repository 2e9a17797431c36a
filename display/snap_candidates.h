#pragma once
// The snap candidates of a symbol: while the collection is on, the symbol
// and text drawers hand each point a snap may land on (insertion points,
// stroke ends, character cell corners) to Record_Snap_Candidate, which keeps
// those within the snap radius of the target, nearest first.

namespace yv::snap_candidates {
inline constexpr int kMax = 20;
inline constexpr double kNoneYet = 1e12;
}  // namespace yv::snap_candidates

struct Snap_Candidate_Collection_Record {
  int on = 0;
  int count = 0;
  double bestDistance = yv::snap_candidates::kNoneYet;
  double x[yv::snap_candidates::kMax] = {};
  double y[yv::snap_candidates::kMax] = {};
  double z[yv::snap_candidates::kMax] = {};
  double distance[yv::snap_candidates::kMax] = {};  // from the target, in the view
  double targetU = 0, targetV = 0;                  // the target in view coordinates
  double radius = 0;                                // the snap radius, in the view
  int singleCandidate = 0;                          // keep only the nearest
  int strokeEndsOnly = 0;  // only the ends of strokes are offered (no arc or box points)
};
extern Snap_Candidate_Collection_Record Snap_Candidate_Collection;

// Switches the collection on, emptied, with the target (view coordinates)
// and the snap radius; or off.
void Start_Snap_Candidates(double u, double v, double radius);
void Stop_Snap_Candidates();
// A candidate at model point (x, y, z): kept when it lies within the radius
// of the target and not within the coincidence tolerance of one kept
// already; the farthest is dropped when the collection is full.
void Record_Snap_Candidate(double x, double y, double z);

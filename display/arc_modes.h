#pragma once
// The modes in which the arc generator hands its chord points on instead of
// drawing them, and the tables it fills: the chord table of the solid
// generators and the crossings with the selection fence.
#include <vector>

namespace yv::arc {
// Points one arc number may store in the chord table (360 chords).
inline constexpr int kChordRows = 361;
inline constexpr int kMaxTableChords = kChordRows - 1;
// Extents targets: each chord point widens the current plane's or curve's.
inline constexpr int kPlaneExtents = 1, kCurveExtents = 2;
// Fence mode that intersects with the text-frame polyline (by transformation 7).
inline constexpr int kTextFrameFence = 5;
}  // namespace yv::arc

// Set by the callers of the arc generator around one drawing.
struct Arc_Modes_Record {
  int extentsTarget = 0;  // yv::arc::kPlaneExtents, kCurveExtents, 0 none
  int fenceMode = 0;      // non-zero: chords are intersected with the fence
  int fenceHitCount = 0;  // crossings found so far
  // Circle_To_Lines_Flag: chord points become points joined by lines.
  int pointStoring = 0;
  // Circle_To_Plane_Flag: with point storing, each point also joins the
  // outline of the plane last reserved.
  int addToLastPlane = 0;
  // The crossings with the fence as (x, y) pairs, fenceHitCount of them.
  std::vector<double> fenceHits;
};
extern Arc_Modes_Record Arc_Modes;

// Chord points stored for negative entity numbers: block k, point i (from 1)
// at row k * 361 + i, x, y, z each.
struct Arc_Chord_Table_Record {
  std::vector<double> xyz;
  double* row(int k, int i);
  const double* row(int k, int i) const;
};
extern Arc_Chord_Table_Record Arc_Chord_Table;

#pragma once
// The steps the import's curve converters share: a run of vertices into a
// curve record (or, for two straight vertices, a line), and the attribute
// records of the item attached to the entity made last.
#include <vector>

namespace yv {

// A run of vertices as a reader hands it out: the rotation angles of its
// plane (degrees), the points (three reals each, count of them) and, per
// point, the bulge list: a non-zero entry on a point starts an arc piece to
// the next point, given as the arc's bulge code word (Bulge_Code mode 1).
struct Dxf_Curve_Run {
  double rotation[3]{};
  std::vector<double> points;
  std::vector<int> bulges;
  int count = 0;
};

// What a run became.
enum class Dxf_Run_Made { kNothing, kLine, kCurve };

// The run with the current attributes taken: a curve of the kind (word 2:
// the kind in its low half), or a line for two straight vertices, or
// nothing for fewer (Last_Entity then (0, 0)). status 1 when no curve
// number or point was left.
Dxf_Run_Made dxfMakeCurve(int kind, const Dxf_Curve_Run& run, int& status);

// The pending flags' attribute records for Last_Entity: with bit 5 those
// kept for the item (the attribute holder's), else the item's own (bit 0).
void dxfAttachCurveAttributes(int pending);

// Flags of the pending word the curve readers hand out.
namespace curve_flags {
inline constexpr int kAttributes = 1;
inline constexpr int kSplineConverted = 2;  // straight runs: the points are fit points
inline constexpr int kFittedVertices = 8;   // fit points: the fitted vertices, not the frame
inline constexpr int kFrameControl = 16;    // fit points: the frame's control points
inline constexpr int kHolderRecords = 32;   // attribute records kept for the item
}  // namespace curve_flags

}  // namespace yv

#pragma once
// Hit tests of single entity kinds beside the line search: the segment test
// shared by lines and circles seen edge-on, and the dimension search.

namespace yv::nearest {
// Squared distance of the view point (u, v) from the projected segment, or a
// negative value when the segment's box misses the square of half-side r
// centred on the point or the foot of the perpendicular falls off the
// segment along its dominant axis.
double segmentDistance2(double u, double v, double x1, double y1, double x2, double y2, double r);

// Dimension search modes: 99 only counts; 998 picks one candidate silently.
inline constexpr int kCountOnly = 99;
inline constexpr int kDimensionCountMessage = 709;
// Statuses of the searches inside the pick loops.
inline constexpr int kStatusFound = 1, kStatusCancelled = 8;
}  // namespace yv::nearest

// hit 1 when the view point (u, v) lies within twice the pick size of the
// segment (x1, y1) - (x2, y2), else 0.
void Near_Segment_Test(double u, double v, double x1, double y1, double x2, double y2, int& hit);

// The dimension search of a dimension pick: found in = a dimension to leave
// out, out = the dimension (the count in mode 99, 0 when none); mode in =
// the search mode, out = the status (1 found or nothing, 8 cancelled).
void Find_Nearest_Dimension(int& found, double x, double y, double z, int& mode);

// The curve search of a curve pick: found in = a curve to leave out, out =
// the curve (the count in mode 997, 0 none); mode in = the search mode, out =
// the status (1 found or nothing, 4 cancelled).
void Find_Nearest_Curve(int& found, double& x, double& y, double& z, int& mode);
// The plane search of a plane pick, the same way (mode 9 plain planes only,
// 99 only counts; status 8 cancelled).
void Find_Nearest_Plane(int& found, double& x, double& y, double& z, int& mode);
// The symbol or text nearest the pick: found in = one to leave out (its
// magnitude); mode in = the search mode (99 counts, 9999 the best without
// asking), out = 4 when cancelled; confirmed 1 when the user accepted a
// blinking candidate; subKind as for Pick_Symbol.
void Find_Nearest_Symbol(int& found, double& x, double& y, double& z, int& mode, int& confirmed,
                         int subKind);

// Carries rows 1 .. count of the shared plane point list to view coordinates
// (x', y', depth) in place; separator rows stay as they are.
void Outline_To_View(int count);

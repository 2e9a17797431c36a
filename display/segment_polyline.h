#pragma once
// Crossings of a segment with a polyline, for the fence test of chords and
// for the 3D surface commands.

namespace yv::segment_polyline {
// A polyline row whose x is not above this breaks the polyline.
inline constexpr double kBreakAbove = -1e18;
// Two crossings closer than this along the segment cancel each other.
inline constexpr double kPairedCrossing = 0.00001;
inline constexpr double kParallel = 1e-8;
inline constexpr double kTolerantParameter = 0.0001;
}  // namespace yv::segment_polyline

// The segment (x1, y1)-(x2, y2) against count rows of polyline (x, y, z
// each): the crossing points as (x, y) pairs in hits (room for count - 1
// pairs), their number in found. Only crossings strictly inside both.
void Intersect_Segment_Polyline(int count, const double* polyline, double x1, double y1, double x2,
                                double y2, double* hits, int& found);
// The same with the ends included within a small tolerance.
void Intersect_Segment_Polyline_Tolerant(int count, const double* polyline, double x1, double y1,
                                         double x2, double y2, double* hits, int& found);

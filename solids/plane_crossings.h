#pragma once
// Where a straight line crosses a polygon lying in the line's plane, and
// whether two extents blocks overlap: the tests the plane cutting commands
// build on.

namespace yv::crossings {
inline constexpr int kMaxCrossings = 50;
// Columns of a crossing table row.
inline constexpr int kLineParameter = 0, kEdge = 1, kSequence = 2, kEdgeParameter = 3;
// Parameters are kept rounded to this many units per 1.
inline constexpr double kParameterUnits = 100000.0;
inline constexpr int kOddCountMessage = 244;
}  // namespace yv::crossings

// The crossings of the line through p and q (x, y, z; only x and y are
// used) with the polygon of n rows (x, y, z each, the last equal to the
// first). a, b, c become the line's coefficients. points[k] and table[k]
// (k < count) are the crossings sorted along the line: the point, then
// nint(t * 100000) with t the line parameter, the edge (1 = row 1 to row 2),
// the order in which the edges met it, and nint(s * 100000) with s the edge
// parameter. count is 0 when the line misses or crosses an odd number of
// times (message 244 when report is above 0). all non-zero takes crossings
// anywhere on the line, 0 only between p and q. A line that touches the
// polygon at a vertex, or runs along an edge, does not cross it there.
void Line_Polygon_Crossings(int n, const double* polygon, const double* p, const double* q,
                            double& a, double& b, double& c, double (*points)[2], int (*table)[4],
                            int& count, int all, int report);

// Extents blocks {x max, x min, y max, y min, z max, z min}: result 1 when
// they overlap on all three axes (touching counts), else 0.
void Extents_Overlap(const double* a, const double* b, int& result);

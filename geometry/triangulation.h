#pragma once
// Triangulation of one simple polygon (convex or not, in any plane) by ear
// removal, one triangle per call.
//
// The polygon is `count` points of three doubles starting at the 0-based
// point `first` of the array; a last point repeating the first is dropped.
// Indices handed out are polygon positions plus the index base. Calling
// order: Begin_Triangulation once, then Next_Triangle until more is 0 or
// indexCount is below 1. One triangulation runs at a time.
#include <span>

namespace yv {
// Bits of the flags of Begin_Triangulation.
inline constexpr int kTriangulateOneBased = 1;
inline constexpr int kTriangulateInXY = 2;
// Side flags of a triangle (a, b, c): set for a side that is a diagonal.
inline constexpr int kSideABDiagonal = 1;
inline constexpr int kSideBCDiagonal = 2;
inline constexpr int kSideCADiagonal = 4;
}  // namespace yv

// orientation: +1 counter-clockwise in the projection plane, -1 clockwise,
// 0 to have it computed. A polygon of at most passLimit vertices is handed
// out whole. status: 0, or -1 when the ring cannot be allocated.
void Begin_Triangulation(const double* points, int first, int count, int orientation, int passLimit,
                         int flags, int& status);
// indices: room for 3 (or, when the polygon is handed out whole, for all its
// vertices; a smaller span gets indexCount 0). indexCount: 3, the vertex
// count when handed out whole, or 0 (no triangle). more: 1 when further
// triangles follow.
void Next_Triangle(const double* points, int first, std::span<int> indices, int& indexCount,
                   int& sideFlags, int& more);
// 1 when x and y (and z unless planeOnly) differ by less than 1e-10.
int same_point(const double* p, const double* q, int planeOnly);

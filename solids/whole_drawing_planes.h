#pragma once
// Operations on all the planes of the drawing at once: cutting every plane
// along its intersection lines with the others, and removing planes with
// free edges, duplicates, planes facing downwards and planes lying under
// (or over) others. None of them asks or draws; each that changes planes
// opens one undo step and deletes only with a journal record.
#include <vector>

namespace yv::whole_drawing {
inline constexpr int kCutPlaneLimit = 300;  // status when more planes qualify
inline constexpr int kCompareLimit = 3000;  // planes compared at most
inline constexpr int kCutLineLimit = 100;   // cut lines kept per plane
inline constexpr int kPieceLimit = 600;     // pieces followed per plane
inline constexpr double kCutMergeTolerance = 1.0, kCut3DTolerance = 1.0;
inline constexpr double kNormal3DTolerance = 0.001;
}  // namespace yv::whole_drawing

// Status 0, or 300 (and nothing changed) when more than 300 planes qualify.
void Cut_Planes_By_Intersections(int mode, int& status);
void Remove_Planes_With_Free_Edges();
void Remove_Duplicate_Planes();
// Deletes every plane whose outline fails or whose unit normal's z is
// below lowest.
void Remove_Planes_By_Normal_Z(double lowest);
// Mode 1 deletes planes lying on or over another plane, other modes those
// lying on or under one; status always 0.
void Remove_Covered_Planes(int mode, int& status);
// 1 when an edge of plane p's outline and one of plane q's cross in plan.
// reuse 0 loads p's point words into words first (count their number);
// otherwise words[0..count-1] are taken as they are.
int Outlines_Cross_2D(int p, int q, int reuse, std::vector<int>& words, int& count);
// flag 1 when all the listed points (their plan distance from the line of
// at least 1.0) lie on one side of the line through (x1, y1), (x2, y2), 0
// when they lie on both.
void Points_One_Side_Of_Line(double x1, double y1, double x2, double y2,
                             const std::vector<int>& words, int count, int& flag);

// 1 when the position (x, y, z) and every point of plane q lie inside plane
// p's outline (0 at once when p is the larger and q is small).
int Plane_Contains_Plane(int p, int q, double x, double y, double z);
// Deletes planes of fewer than three points, and planes with two or more
// edges of a length strictly between low and high.
void Remove_Planes_By_Edge_Length(double low, double high);
// Drops, from planes of more than four points, the points whose edge to the
// next point is shorter than length.
void Remove_Short_Edges(double length);
// Deletes the planes whose area is below the given one.
void Remove_Small_Planes(double area);

// The names KIRN programs call (opcodes 641, 642, 637, 639, 653).
inline void Plane_Pass_A(int mode, int& result) { Remove_Covered_Planes(mode, result); }
inline void Plane_Pass_B(int mode, int& result) { Cut_Planes_By_Intersections(mode, result); }
inline void Plane_Pass_C() { Remove_Duplicate_Planes(); }
inline void Plane_Pass_E() { Remove_Planes_With_Free_Edges(); }
inline void Delete_Planes_By_Normal_Z(double limit) { Remove_Planes_By_Normal_Z(limit); }

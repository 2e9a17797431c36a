#pragma once
// Placing a drawing being merged by its reference points: picked targets
// for one or two reference points, or its first reference point at the
// origin, and the caller's own scales, offset and angles on top.
#include <cstdint>
#include <string>

namespace yv::placement {
inline constexpr int kCancelled = -999;  // kind out: the user gave the placement up
inline constexpr int kListTitle = 668, kFirstTarget = 1045, kSecondTarget = 1046;
inline constexpr int kNoPlacementQuestion = 833, kOnePointOnly = 554, kTargetsTooClose = 193;
inline constexpr int kNoNamePrompt = -99;  // flag: no placement at all
}  // namespace yv::placement

// points: x, y, z of reference point 1 then 2; names: two words (8
// characters) per point. kind in: the number of reference points (negative:
// not listed); out: the placement kind made (0 none, 1, 2, or -999 when the
// user gave it up).
void Position_By_Reference_Points(int& kind, const double* points, const std::int32_t* names,
                                  int flag);
// Puts reference point 1 at the origin; kind as above.
void Reference_Point_To_Origin(int& kind, const double* points, const std::int32_t* names);
// At the top level while scaling or a transform is in force: each value of
// the six-real extents box (x max, x min, y max, y min, z max, z min) and of
// the two points (x, y, z each) becomes scale(axis) v + offset(axis).
void Merge_Transform_Extents(double* box, double* points);

namespace yv {
// The two-point placement of reference points r1, r2 onto targets t1, t2
// (x, y each): the uniform scale, the turn about z (degrees) and the
// translation; false when the targets lie closer than tolerance.
bool twoPointPlacement(const double* r1, const double* r2, const double* t1, const double* t2,
                       double tolerance, double& scale, double& degrees, double* offset);
// Makes the placement of Merge_State (uniform scale, turn, offset) its
// transform.
void buildPlacementTransform();
// Puts the caller's scales, offset and angles after the placement in force
// (or alone when there is none); nothing when they change nothing.
void composeCallerTransform(double sx, double sy, double sz, double dx, double dy, double dz,
                            double a1, double a2, double a3);
// The placement of the last interactive merge, for mode -6.
void savePlacement();
bool restorePlacement();
// The 8-character name of reference point i (0 or 1).
std::string referencePointName(const std::int32_t* names, int i);
}  // namespace yv

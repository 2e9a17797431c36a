#pragma once
// The input of a move or copy: the displacement typed or picked from a base
// point to a target, and a plane through three points.

namespace yv::move_input {
inline constexpr int kTypedMessage = 559, kBaseMessage = 447, kTargetMessage = 409,
                     kTargetLine = 686;
inline constexpr int kPlanePointMessage = 1008, kCollinearMessage = 1187;
inline constexpr int kCancelled = 4;
}  // namespace yv::move_input

// first 1: the first displacement of the command (a typed displacement is
// offered, the base point starts at 0); 0: a later one; negative: repeated
// copies from the same base point (its z made 0), none asked. typed is 1
// when the displacement was typed, 0 when picked; status 0, or 4 cancelled.
void Ask_Move_Displacement(double* displacement, double* base, int& typed, int& status, int first);
// Three points asked with the message (each stored), and the plane
// a x + b y + c z + d = 0 through them (plane[0 .. 3]); collinear points are
// asked again. status 1 when cancelled.
void Ask_Plane_Three_Points(int message, double* plane, int& status);

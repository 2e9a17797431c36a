#pragma once
// The plane of two lines for the commands that construct in it (tangent
// circles, corners, extending and trimming lines).

// 1 when lines line1 and line2 lie in one plane (within the coincidence
// tolerance); 0 otherwise, and 0 when all four ends lie on one line.
int Two_Lines_Coplanar(int line1, int line2);
// Pair 1 holds the plane of the two lines and the construction runs in it
// (status 0), or the lines are not in one plane: message 1426, status 1.
void Set_Two_Line_Plane(int line1, int line2, int& status);

namespace yv::circle_plane {
inline constexpr int kNotCoplanarMessage = 1426;
}  // namespace yv::circle_plane

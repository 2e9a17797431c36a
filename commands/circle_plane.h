#pragma once
// The plane of a circle entity for the circle commands, the display and the
// kernel.

// Transformation pair 1 holds circle n's plane (transformation 1 world to
// plane, 2 plane to world), or is off when the circle lies in the drawing
// plane (its three angles and its centre's height 0). Circle n is loaded
// into its current-record area. While display-list recording is on, the
// change is recorded as items 127 (centre) and 128 (angles), or 129.
// status is always 0.
void Set_Circle_Plane(int n, int& status);

namespace yv::circle_plane {
// Display-list items of the circle plane.
inline constexpr int kItemCentre = 127;
inline constexpr int kItemAngles = 128;
inline constexpr int kItemFlat = 129;
}  // namespace yv::circle_plane

// 1 when lines line1 and line2 lie in one plane (within the coincidence
// tolerance); 0 otherwise, and 0 when all four ends lie on one line.
int Two_Lines_Coplanar(int line1, int line2);
// Pair 1 holds the plane of the two lines and the construction runs in it
// (status 0), or the lines are not in one plane: message 1426, status 1.
void Set_Two_Line_Plane(int line1, int line2, int& status);

namespace yv::circle_plane {
inline constexpr int kNotCoplanarMessage = 1426;
}  // namespace yv::circle_plane

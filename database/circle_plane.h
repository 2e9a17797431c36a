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

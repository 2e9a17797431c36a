#pragma once
// The planes a placed symbol can lie in, chosen by name: top, bottom, left,
// right, front, back and the isometric plane.
#include <array>

namespace yv::plane_presets {
inline constexpr int kFirstItem = 2222, kTitle = 1620, kPresets = 7;
// The rotations about x, y and z in degrees, in the order of the list.
inline constexpr std::array<std::array<double, 3>, kPresets> kAngles = {{
    {0, 0, 0},
    {0, 180, 0},
    {90, 0, 90},
    {90, 180, 90},
    {0, -90, 0},
    {180, 90, 0},
    {60, -35.2644, 45},
}};
}  // namespace yv::plane_presets

// Lets the user choose a plane from the list; its three angles in degrees.
// cancel 1 (angles unchanged) when the list is left without a choice.
void Choose_Plane_Preset(double* angles, int& cancel);

#pragma once
// The plane and dimension searches of the pick loops, telling beside their
// result how many candidates lay under the pick, so that a loop can tell
// "nothing there" from "every candidate passed over".

namespace yv::nearest {
inline constexpr int kPlaneCountMessage = 972;
inline constexpr int kPlaneOnlyMode = 9;  // plain planes only
inline constexpr int kPlaneBand = 3;      // the point search's band of planes
inline constexpr float kPlanePointFactor = 0.5f;

// found, x, y, z and mode as for Find_Nearest_Dimension and
// Find_Nearest_Plane; candidates: how many lay under the pick.
void searchDimensions(int& found, double x, double y, double z, int& mode, int& candidates);
void searchPlanes(int& found, double x, double y, double z, int& mode, int& candidates);
}  // namespace yv::nearest

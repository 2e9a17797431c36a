#pragma once
// The working plane of the circle constructions: a plane through three
// points in transformation pair 1 (1 world to plane, 2 back), and two points
// brought into one plane with the local axes or a third point.

namespace yv::working_plane {
inline constexpr int kInLineMessage = 760, kThirdPointMessage = 765;
// Modes of Set_Plane_From_Three_Points.
inline constexpr int kIntoPlane = 1;    // the points become plane coordinates
inline constexpr int kKeepPoints = -1;  // the points stay
inline constexpr int kSecondSlot = -2;  // into pair 2, no message
inline constexpr int kQuietKeep = -3;   // as -1, no message
// Results of Plane_For_Two_Points.
inline constexpr int kLocalPlane = 0, kThirdPointPlane = -1, kThirdPointCancelled = 1;
}  // namespace yv::working_plane

// failed 1 when the points lie in a line (message 760 unless mode is -2 or
// -3); otherwise 0 and pair 1 (pair 2 for mode -2) holds the plane with its
// origin at point 1 through points 2 and 3, and (but for mode -2) the
// construction runs in the working plane.
void Set_Plane_From_Three_Points(int mode, double& x1, double& y1, double& z1, double& x2,
                                 double& y2, double& z2, double& x3, double& y3, double& z3,
                                 int& failed);
// Both points into one plane's coordinates: result 0 the local XY plane
// (their z 0), -1 a plane through a third point the user gave, 1 the user
// cancelled the third point.
void Plane_For_Two_Points(double& x1, double& y1, double& z1, double& x2, double& y2, double& z2,
                          int& result);

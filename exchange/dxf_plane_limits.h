#pragma once
// Planes of hatches that lie wholly outside the drawing limits.

// kept 1 when plane n's 2D extents overlap the drawing's model limits (or
// no limits were given); otherwise the plane is deleted and kept is 0.
void Dxf_Check_Plane_Limits(int plane, int& kept);

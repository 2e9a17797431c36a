#pragma once
// Lines in space.

// Meeting point of the lines P1 + t*D1 and P2 + s*D2: status 0 and the point
// (the middle of the two nearest points), or status 1 and (0, 0, 0) when the
// lines are parallel or pass each other.
void Intersect_Lines_3D(double d1x, double d1y, double d1z, double p1x, double p1y, double p1z,
                        double d2x, double d2y, double d2z, double p2x, double p2y, double p2z,
                        double& x, double& y, double& z, int& status);

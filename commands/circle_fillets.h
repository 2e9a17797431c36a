#pragma once
// Circles touching two lines (the fillet constructions of circles and arcs)
// and the bisector of an angle, in plane coordinates. Line 1 runs through
// points 1 and 2 of X, Y; line 2 through points 3 and 4. Each writes the
// centre and start of the construction area.

namespace yv::circle_fillets {
inline constexpr int kTangentParallelMessage = 118, kAtIntersectionMessage = 213,
                     kNoTangentCentreMessage = 117;
inline constexpr int kRadiusParallelMessage = 120, kNoRadiusCentreMessage = 119,
                     kDegenerateMessage = 226;
}  // namespace yv::circle_fillets

// The line a x + b y + c = 0 through V that bisects the anticlockwise angle
// from direction V->P to direction V->Q.
void Angle_Bisector_Line(double px, double py, double vx, double vy, double qx, double qy,
                         double& a, double& b, double& c);
// The circle touching line 1 at point 1 and line 2 on the side of S; the
// second tangent point in ex, ey. sweepMode non-zero: the sweep from the
// first tangent point to the second (short or long arc by Normalise_Sweep).
void Fillet_Centre_Tangent_Point(const double* X, const double* Y, double sx, double sy,
                                 int sweepMode, int& failed, double& ex, double& ey);
// The circle of radius r touching both lines in the angle that holds S; the
// tangent point on line 2 in ex, ey. sweepMode non-zero: centre, start and
// end go to world coordinates at z = level (through transformation 2 when
// planeFlag is 1) and the end becomes the area's end point.
void Fillet_Centre_Radius(int planeFlag, const double* X, const double* Y, double r, double sx,
                          double sy, int sweepMode, int& failed, double& ex, double& ey,
                          double level);

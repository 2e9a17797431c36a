#pragma once
// The local axes of three points: x from the origin towards the x-axis
// point, the XY plane through the plane point.

// The unit axes of two directions from the origin (x and a direction in the
// XY plane) as a 3x3 frame, column j the local axis j. False when the two
// are in line (no normal).
bool Unit_Axes_Of_Directions(const double* xDirection, const double* planeDirection, double* axes);
// For the program interpreter: the three angles (degrees, as the local axes
// take them) of the axes through the three points. status 1, angles
// untouched, when a direction is 1e-20 long or less or the points are in
// line; else 0.
void Axes_From_Three_Points(const double* origin, const double* xAxisPoint,
                            const double* planePoint, double* angles, int& status);

namespace yv::local_axes_command {
inline constexpr double kShortest = 1e-20;  // directions no longer than this are none
}

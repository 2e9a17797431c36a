#pragma once
// The arithmetic of the view-direction dialog's cube: its orientation turned
// by the buttons and the trackball, the three angles read back from it, and
// the strokes that show it. The orientation is a 3x3 row-vector matrix of the
// plain-call vector library; every turn multiplies it on the right.
#include <array>
#include <functional>

namespace yv::view_cube {

using Orientation = std::array<double, 9>;

// The three angles (radians) of the orientation, in the order shown and
// returned; false (angles untouched) when the decomposition is degenerate.
bool orientationAngles(const Orientation& m, double& a1, double& a2, double& a3);
// The eye direction and up vector of the three angles: (0, 0, 1) and
// (0, 1, 0) turned about x by -a1, about y by -a2, about z by -a3.
void anglesToEyeAndUp(double a1, double a2, double a3, double* eye, double* up);

// One trackball step from the previous ball point to p (both unit vectors).
// false when the turn axis lies in the x = 0 or y = 0 plane: nothing turned.
bool trackballTurn(Orientation& m, const double* previous, const double* p);

// Calls line(x1, y1, x2, y2) in the area's pixels for every edge and mark
// stroke of the faces turned toward the viewer; s is the picture size.
using Line_Sink = std::function<void(int x1, int y1, int x2, int y2)>;
void cubeStrokes(const Orientation& m, int s, const Line_Sink& line);

}  // namespace yv::view_cube

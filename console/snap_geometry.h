#pragma once
// Small geometry of the snaps: line ends, circles in their own plane.

namespace yv::snap {

struct Line_Ends {
  double a[3] = {}, b[3] = {};
};
Line_Ends lineEnds(int line);

// A circle or arc in its own plane (the circle plane transformation is set
// up by circleInPlane): centre, radius, start angle, sweep and level.
struct Circle_In_Plane {
  double cx = 0, cy = 0, level = 0, radius = 0;
  double startAngle = 0, sweep = 0;  // radians; a full circle sweeps 2 pi
};
Circle_In_Plane circleInPlane(int circle);
// A model position carried into the current circle's plane and back.
void toCirclePlane(double& x, double& y, double& z, double level);
void fromCirclePlane(double& x, double& y, double& z);
// Index (0-based) of the candidate nearest (px, py) on the plane.
int nearestOf(int n, const double* x, const double* y, double px, double py);

}  // namespace yv::snap

#pragma once
// The planar and rotational helpers of the conversion geometry that the
// entity readers use besides the object-coordinate-system routines
// (exchange/ocs_geometry.h).

// The direction of (x, y) in degrees: atan(y / x), plus 180 when x < 0;
// for |x| below 1e-10, 90 when y >= 0, else -90.
double dwg_angle_deg(double y, double x);
// The direction turned by Rz(a)·Rx(b) (radians), snapped after each turn.
void dwg_rotate_dir_xz(double (&direction)[3], double a, double b);
// The angle from ax to x_axis counter-clockwise about n, 0 to 2 pi.
double dwg_ocs_rotation(const double (&ax)[3], const double (&x_axis)[3], const double (&n)[3]);
// The intersection of the line a1-a2 with the line b1-b2 (x, y each);
// 1 when found, 0 when the lines are parallel.
int dwg_line_intersect2d(const double (&a1)[2], const double (&a2)[2], const double (&b1)[2],
                         const double (&b2)[2], double& x, double& y);

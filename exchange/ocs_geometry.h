#pragma once
// Conversion geometry between object coordinate systems (an extrusion
// direction with an in-plane rotation) and the drawing's three orientation
// angles in degrees (a about Z, b about X, c about Y: M = Rz(a)·Rx(b)·Ry(c)).

// The axis of an object coordinate system's arbitrary X for direction n.
void dwg_arbitrary_x(const double (&n)[3], double (&ax)[3]);
// The angles alpha (about Z, 0 to 2 pi) and beta (about X, 0 to pi) with
// n = Rz(alpha)·Rx(beta)·Z.
void dwg_ocs_angles(const double (&n)[3], const double (&ax)[3], double& alpha, double& beta);
// The angle from v to w counter-clockwise about u, 0 to 2 pi.
double dwg_ccw_angle(const double (&u)[3], const double (&v)[3], const double (&w)[3]);
// Components within 1e-20 of 0 become 0, then those within 1e-20 of 1 become 1.
void dwg_snap_vector(double& x, double& y, double& z);
// The vector turned by minus the angle about the axis through the origin, snapped.
void dwg_rotate_about(const double (&axis)[3], double angle, double (&v)[3]);
// The drawing's angles a, b, c in degrees of the object coordinate system of
// n turned by rotation degrees in its plane; alpha and beta as
// dwg_ocs_angles gives them. extrusion is cleared when all three angles
// vanish (the system is the world's).
void dwg_angles_from_ocs(const double (&n)[3], double rotation, double (&abc)[3], double& alpha,
                         double& beta, int& extrusion);
// The point taken from the object coordinate system of n into world coordinates.
void dwg_ocs_to_wcs(const double (&n)[3], double (&p)[3]);

#pragma once
// Small geometry of the export's writers: object coordinate systems from
// the drawing's three orientation angles, and plane angles and distances.

// From three angles in degrees (each below 1e-10 radians skipped): the
// extrusion direction (Z turned by the angles), the in-plane rotation in
// radians under the arbitrary-axis rule, and the two angle pairs (cosine,
// sine) that dwg_rotate_dir_z needs to take world points into that system.
void dwg_ocs_from_angles(double a, double b, double c, double (&extrusion)[3], double& rotation,
                         double (&pair1)[2], double (&pair2)[2]);
// Turns a point or direction about Z by the first angle pair, then about X
// by the second; components below 1e-20 become 0. With the pairs of
// dwg_ocs_from_angles this takes world directions into the system (exactly
// where its arbitrary X axis comes from world Z).
void dwg_rotate_dir_z(double (&point)[3], const double (&pair1)[2], const double (&pair2)[2]);
// Adds or takes 2 pi until the angle lies in the open range -2 pi to 2 pi.
void dwg_angle_norm(double& angle);
double dwg_dist2d(const double* a, const double* b);
double dwg_dist3d(const double* a, const double* b);
// Turns a 2D point about the origin by angle radians.
void dwg_rotate2d(double (&point)[2], double angle);
// The direction of a 2D vector in radians (components below 1e-8 count as 0).
void dwg_vector_angle(double dx, double dy, double& angle);

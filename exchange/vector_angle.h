#pragma once
// The angle routines the import's readers and converters share.

// The angle of the 2D vector (x, y) in radians, -pi/2 to 3 pi/2:
// components below 1e-8 count as 0; (0, 0) gives pi/2.
double Vector_Angle(double x, double y);
void Dxf_Vector_Angle(double x, double y, double& angle);
// The same in degrees.
void Dxf_Vector_Degrees(double x, double y, double& angle);
// dx := radius x cos(angle), dy := radius x sin(angle) (radians).
void Dxf_Polar_Offset(double radius, double angle, double& dx, double& dy);
// Copies one point (three doubles) from source to target.
void Copy_Six_Words(double (&target)[3], const double (&source)[3]);

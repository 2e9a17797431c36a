#pragma once
// Space geometry of the engine: 3D distances and directions, dot and cross
// products, angles between vectors, perpendiculars and nearest points.
//
// Points and vectors are three doubles passed as separate values. A zero
// vector met by a normalisation sets the vector error flag, which the caller
// reads (and clears) with Take_Vector_Error right after the routine.

namespace yv {
// The vector error flag: 1 after a zero-length normalisation.
extern int vectorErrorFlag;
}  // namespace yv

// Returns 1 when the vector error flag was set, and clears it.
int Take_Vector_Error();
// Unit length in place; a zero vector becomes (1, 1, 1) and sets the flag.
void Normalise_Vector_3D(double& x, double& y, double& z);
// Unit direction P1->P2 and the length; equal points give length 0, the zero
// direction and the flag set.
void Direction_And_Length_3D(double x1, double y1, double z1, double x2, double y2, double z2,
                             double& dx, double& dy, double& dz, double& length);
double Dot_Product_3D(double ux, double uy, double uz, double vx, double vy, double vz);
void Cross_Product_3D(double ux, double uy, double uz, double vx, double vy, double vz, double& wx,
                      double& wy, double& wz);
// Unit u x v; parallel vectors give (0, 0, 0), message 1473 and the flag set.
void Unit_Normal_3D(double ux, double uy, double uz, double vx, double vy, double vz, double& nx,
                    double& ny, double& nz);
// Angle 0..pi between unit vectors.
void Angle_Between_Vectors_3D(double ux, double uy, double uz, double vx, double vy, double vz,
                              double& angle);
// Angle 0..2 pi from unit u to unit v, seen from the side u x v points to
// along its first significant axis in the order z, y, x.
void Oriented_Angle_3D(double ux, double uy, double uz, double vx, double vy, double vz,
                       double& angle);
// 1 when P and Q lie within the tolerance of each other.
int Points_Within_Tolerance_3D(double px, double py, double pz, double qx, double qy, double qz,
                               double tolerance);

double Distance_3D(double x1, double y1, double z1, double x2, double y2, double z2);
// The distance, negative when P lies after Q on the first axis (x, y, z) on
// which they differ by the coincidence tolerance.
double Signed_Distance_3D(double px, double py, double pz, double qx, double qy, double qz);
void Point_Along_Direction_3D(double dx, double dy, double dz, double t, double x0, double y0,
                              double z0, double& x, double& y, double& z);
// Parameter of X along A->B by signed distances; -1 when A = B.
void Line_Parameter_3D(double xx, double xy, double xz, double ax, double ay, double az, double bx,
                       double by, double bz, double& t);
// Unit direction across the line (A, D) towards P, in their plane; flag 0 on
// success, 1 (u = 0) when P lies on the line or the direction is zero.
void Perpendicular_Direction_3D(double px, double py, double pz, double ax, double ay, double az,
                                double dx, double dy, double dz, double& ux, double& uy, double& uz,
                                int& flag);
// Foot of P on the line (A, D); P itself when P = A or P is on the line.
void Foot_Of_Perpendicular_3D(double px, double py, double pz, double ax, double ay, double az,
                              double dx, double dy, double dz, double& fx, double& fy, double& fz);
void Distance_Point_Line_3D(double px, double py, double pz, double ax, double ay, double az,
                            double dx, double dy, double dz, double& distance);
// As Nearest_Point_2D and Farthest_Point_2D, in space.
void Nearest_Point_3D(int n, const double* x, const double* y, const double* z, double px,
                      double py, double pz, int& index, double& distance);
void Farthest_Point_3D(int n, const double* x, const double* y, const double* z, double px,
                       double py, double pz, int& index, double& distance);

#pragma once
// Placement matrices (scale, three rotations, a translation; rotations alone;
// a frame from three axes), rotation about an arbitrary axis, and the instance
// transform: the placement of a symbol instance being drawn, nested to any
// depth and folded into the current view. Angles given to the builders are
// degrees, the axis rotation takes radians. 3x3 matrices are 9 doubles row
// after row.

// Scale, then about y by a3, then about x by a2, then about z by a1, then the
// translation.
void Build_Transform_Matrix(double sx, double sy, double sz, double tx, double ty, double tz,
                            double a1, double a2, double a3, double* matrix);
void Rotation_Matrix_4x4(double a1, double a2, double a3, double* matrix);
void Rotation_Matrix_3x3(double a1, double a2, double a3, double* matrix3);
// Rows (A row 1, x0), (A row 2, y0), (A row 3, z0).
void Matrix_From_Axes(double x0, double y0, double z0, const double* axes3, double* matrix);
void Transform_Point_4x4(const double* matrix, double& x, double& y, double& z);
void Rotate_Point_3x3(const double* matrix3, double& x, double& y, double& z);
// Rotation by angle (radians) about the unit axis a, counter-clockwise seen
// from its tip.
void Axis_Rotation_Matrix(double ax, double ay, double az, double angle, double* matrix3);
// q = c + R(a, angle) (p - c).
void Rotate_About_Axis(double ax, double ay, double az, double angle, double cx, double cy,
                       double cz, double px, double py, double pz, double& qx, double& qy,
                       double& qz);
void Rotate_About_Axis_Reverse(double ax, double ay, double az, double angle, double cx, double cy,
                               double cz, double px, double py, double pz, double& qx, double& qy,
                               double& qz);
// q = c + R (p - c).
void Rotate_About_Centre(const double* matrix3, double cx, double cy, double cz, double px,
                         double py, double pz, double& qx, double& qy, double& qz);
// w = R v.
void Apply_Rotation_3x3(const double* matrix3, double vx, double vy, double vz, double& wx,
                        double& wy, double& wz);

// Pushes the instance state and folds one more placement into the view.
// Returns 0, or 1 for a singular placement (a zero scale): its inverses are
// not formed and the inverses in force are kept.
int Set_Instance_Transform(double sx, double sy, double sz, double tx, double ty, double tz,
                           double a1, double a2, double a3);
// 1 push, 2 pop (nothing at depth 0), 0 forget the depth.
void Save_Instance_State(int mode);
void Instance_Transform_Point(double& x, double& y, double& z);
void Instance_Transform_Copy(double x, double y, double z, double& xo, double& yo, double& zo);
void Apply_Last_Instance(double x, double y, double z, double& xo, double& yo, double& zo);
// box and extents: x max, x min, y max, y min, z max, z min.
void Instance_Box_Extents(const double* box, double* extents);

namespace yv {
// Depth of pushed instance levels.
int instanceDepth();
// Pushes and pops a matrix as 32 words on the integer stack.
void pushMatrix(const double* matrix);
void popMatrix(double* matrix);
// Inverse of a 4x4 matrix into out; returns the inverter's error word (0
// done, 1 singular) and leaves out unchanged when the matrix is singular.
int invertMatrix4x4(const double* matrix, double* out);
}  // namespace yv

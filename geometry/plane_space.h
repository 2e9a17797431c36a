#pragma once
// Space routines of the plane and solid code: collinearity and coplanarity
// tests, value checks that report a message, the plane of a polygon (Newell's
// method), line-plane and plane-plane intersections and three planes solved
// together. A plane is (a, b, c, d) with a x + b y + c z + d = 0.

// 3D tolerance = t, at least 1e-6.
void Set_3D_Tolerance(double t);
// 1 when the three points lie on one line: a leg shorter than the 3D
// tolerance counts as collinear; otherwise the legs' directions agree or are
// opposite within 0.001 radian.
int Points_Collinear_3D(double x1, double y1, double z1, double x2, double y2, double z2, double x3,
                        double y3, double z3);
// As above, but a leg under 1e-10 gives 0 and the angle tolerance is given.
int Points_Collinear_Strict(double x1, double y1, double z1, double x2, double y2, double z2,
                            double x3, double y3, double z3, double angleTolerance);
// As above, but a leg under 0.01 gives 0; angle tolerance 0.001.
int Points_Collinear_Coarse(double x1, double y1, double z1, double x2, double y2, double z2,
                            double x3, double y3, double z3);
int Points_Collinear_By_Number(int n1, int n2, int n3);

// 1 when the values agree within the coincidence tolerance; otherwise message
// 486 (346 for the _Alt form) on the prompt line and 0.
int Check_Equal_Values(double a, double b);
int Check_Equal_Values_Alt(double a, double b);
// 1 when |a| is within the coincidence tolerance; otherwise message 507 and 0.
int Check_Zero_Value(double a);

// Point i (1-based) is (x, y, z) at points[(i - 1) * ld]. Status 1 and the
// plane z = 0 for fewer than three points or points without a plane (all on
// one line); else the unit normal (counter-clockwise seen from its tip) and
// status 0. The capacity is not used.
void Polygon_Plane(int ld, int capacity, int n, const double* points, double& a, double& b,
                   double& c, double& d, int& status);
void Plane_Of_Three_Points(double x1, double y1, double z1, double x2, double y2, double z2,
                           double x3, double y3, double z3, double& a, double& b, double& c,
                           double& d, int& status);
// Positive on the side of the plane away from the origin, whatever the
// orientation of (a, b, c). The normal must not be zero.
double Signed_Plane_Distance(double x, double y, double z, double a, double b, double c, double d);
// 1 when the four points lie in one plane within the coincidence tolerance.
int Points_Coplanar(double x1, double y1, double z1, double x2, double y2, double z2, double x3,
                    double y3, double z3, double x4, double y4, double z4);
// The line through P along D met with the plane: failure 0 and X, or failure
// 1 (|normal . D| below 1e-7) and X left as it was.
void Intersect_Line_Plane(double a, double b, double c, double d, double px, double py, double pz,
                          double dx, double dy, double dz, double& x, double& y, double& z,
                          int& failure);
// The line where A . x + dA = 0 and B . x + dB = 0 meet: its unit direction
// and a point. Parallel planes: status 1 with mode 0 or 1; other modes take A
// as the direction.
void Intersect_Two_Planes(double ax, double ay, double az, double dA, double bx, double by,
                          double bz, double dB, double& dirX, double& dirY, double& dirZ,
                          double& px, double& py, double& pz, int& status, int mode);
void Matrix_From_Rows_3x3(const double* row1, const double* row2, const double* row3,
                          double* matrix3);
// X with A . X = r1, B . X = r2, C . X = r3; status is the inverter's error
// word, and X is written only when it is 0.
void Solve_Three_Planes(const double* a, const double* b, const double* c, double r1, double r2,
                        double r3, double& x, double& y, double& z, int& status);
// Low 16 bits = low, high 16 bits = p + 256 q.
int Pack_Attribute_Word(int low, int p, int q);

#pragma once
// Plane geometry of the engine under the drawing's tolerances: distances,
// directions, angles, rotations, line equations, intersections of lines and
// circles, nearest points and the point-on-line checks.
//
// Points are (x, y) pairs passed as separate values. A line is (a, b, c) with
// a*x + b*y + c = 0; Line_Equation_2D scales it so that the larger of |a| and
// |b| is exactly 1, and its direction is (-b, a). Angles are radians,
// counter-clockwise from +x, unless a name says degrees. Status and failure
// words are 0 on success. Messages go to the prompt line by number.

// Distances, lengths and directions.
double Distance_2D(double x1, double y1, double x2, double y2);
void Length_And_Angle_2D(double x1, double y1, double x2, double y2, double& length, double& angle);
void Unit_Direction_2D(double x1, double y1, double x2, double y2, double& sine, double& cosine,
                       double& length);
// Which of three collinear points lies between the others: 1 the third,
// -1 the second, 0 the first (and every tie).
void Middle_Of_Three_Points(double x1, double y1, double x2, double y2, double x3, double y3,
                            int& which);
// Parameter of X on the line A->B: 0 at A, 1 at B, negative before A.
// A zero-length A-B gives -1.
void Line_Parameter_2D(double xx, double xy, double ax, double ay, double bx, double by, double& t);
// Points i = 1..n are x[i-1], y[i-1]. The index is written only when a point
// qualifies; the first of equal distances wins.
void Nearest_Point_2D(int n, const double* x, const double* y, double px, double py, int& index,
                      double& distance);
void Farthest_Point_2D(int n, const double* x, const double* y, double px, double py, int& index,
                       double& distance);

// Angles and rotation.
double Degrees_To_Radians(double angle);
double Radians_To_Degrees(double angle);
// Sine and cosine with values below 1e-4 snapped to 0 (the other to +-1);
// flag 1 when the cosine is exactly 1.
void Sin_Cos_Snapped(double angle, double& sine, double& cosine, int& flag);
// Counter-clockwise angle from S to E about C, in [0, 2 pi); a full turn
// within 0.0001 and equal points give 0.
void Sweep_Angle(double sx, double sy, double ex, double ey, double cx, double cy, double& angle);
// Eccentric angle, in [0, 2 pi), on an ellipse of the given axis ratio of the
// point at the sweep angle S->E about C. A zero ratio (a flat ellipse) gives
// the nearest of 0, pi/2, pi and 3 pi/2 on the same side.
void Ellipse_Parameter_Angle(double sx, double sy, double ex, double ey, double cx, double cy,
                             double ratio, double& angle);
void Angle_Between_Unit_Vectors_2D(double ux, double uy, double vx, double vy, double& cross,
                                   double& dot, double& angle);
// Acute angle in degrees between the lines (a1, b1, .) and (a2, b2, .).
void Line_Angle_Degrees(double a1, double b1, double a2, double b2, double& angle);
void Rotate_Point_2D(double px, double py, double cx, double cy, double angle, double& rx,
                     double& ry);

// Lines.
void Line_Equation_2D(double x1, double y1, double x2, double y2, double& a, double& b, double& c);
void Line_Constant_Through_Point(double a, double b, double x, double y, double& c);
void Perpendicular_Line_2D(double a, double b, double x, double y, double& pa, double& pb,
                           double& pc);
void Point_Along_Line_2D(double a, double b, double t, double x0, double y0, double& x, double& y);
// Foot of (x, y) on the line; a line with a = b = 0 gives the point itself.
void Foot_Of_Perpendicular_2D(double a, double b, double c, double x, double y, double& fx,
                              double& fy);
// Signed distance of (x, y) from the line (axis-parallel lines by c/b + y or
// c/a + x). A line with a = b = 0 has no points: distance 0 when c is 0 too,
// otherwise the largest double with the sign of c.
void Distance_Point_Line_2D(double a, double b, double c, double x, double y, double& d);
// Constant of the line moved parallel by t through P towards R's side.
void Offset_Line_2D(double a, double b, double c, double px, double py, double rx, double ry,
                    double t, double& offsetC);
// Fails (1, point not written) for lines within one degree of parallel;
// message 54 when show is nonzero.
void Intersect_Lines_2D(double a1, double b1, double c1, double a2, double b2, double c2, double& x,
                        double& y, int& failure, int show);

// Circles.
// Collinear points (within one degree): messages 54 and 116, and the centre
// becomes -9999, -9999.
inline constexpr double kNoCircleCentre = -9999.0;
void Circle_Centre_3_Points(double x1, double y1, double x2, double y2, double x3, double y3,
                            double& cx, double& cy);
void Intersect_Circles(double c1x, double c1y, double c2x, double c2y, double r1, double r2,
                       double& x1, double& y1, double& x2, double& y2, int& failure);
// status in: a negative value suppresses message 134; out: 0 or 1. A radius
// of 0 or less meets nothing (status 1).
void Intersect_Line_Circle(double cx, double cy, double r, double a, double b, double c, double& x1,
                           double& y1, double& x2, double& y2, int& status);

// Point-on-line checks. mode in: 2 the wide tolerance (twice the display
// size) and no message, else the coincidence tolerance; message 174 for
// mode 1. mode out: 0 on the line, 1 off it.
void Check_Point_On_Line_2D(double px, double py, double& ax, double& ay, double& bx, double& by,
                            int& mode);
void Check_Point_On_Segment_2D(double px, double py, double ax, double ay, double bx, double by,
                               int& mode);
// Space form: collinearity by Points_Collinear_3D; message 174 for any
// nonzero mode when P is off the line; A and B are exchanged when P is B.
void Check_Point_On_Line_3D(double px, double py, double pz, double& ax, double& ay, double& az,
                            double& bx, double& by, double& bz, int& mode);

// Distance of two space points as seen in the current view (a plain view
// takes their x and y).
double Projected_Distance_2D(double x1, double y1, double z1, double x2, double y2, double z2);

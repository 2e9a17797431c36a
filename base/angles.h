#pragma once
// Angle and line functions of the exchange layers (radians unless said).

// Direction of the vector from (x1, y1) to (x2, y2).
double angleOf(double x1, double y1, double x2, double y2);
// Counter-clockwise angle from c->1 to c->2, in (0, 2 pi]; equal vectors give
// 2 pi.
double sweepAngle(double x1, double y1, double x2, double y2, double cx, double cy);
// Degrees into (-360, 360) by one step each way.
double wrap360(double degrees);
// Degrees into [-180, 180] by steps of 360, at most four.
double wrap180(double degrees);
// Radians into [-pi, pi] by steps of 2 pi, at most four.
double wrapPi(double radians);
// d1 = a - c, d2 = b - c (all wrapped); d2 - d1 out; true when d1 < 0.
bool angleDiffWrapped(double a, double b, double c, double& difference);
// The line through two points as a x + b y + c = 0, normalised.
void lineCoefficients(double x1, double y1, double x2, double y2, double& a, double& b, double& c);
double angleBetweenLines(double a1, double b1, double a2, double b2);
// The crossing of the lines p1-p2 and p3-p4: 1 and the point, or 0 when the
// angle between them is 0.1 degrees or less.
int lineIntersection(double x1, double y1, double x2, double y2, double x3, double y3, double x4,
                     double y4, double& x, double& y);
// The crossing of the line through a1 and a2 with the line through b1 and
// b2 (x, y pairs): 1 and the point, or 0 when the lines are within 0.1
// degree of parallel.
int linesIntersect2D(const double (&a1)[2], const double (&a2)[2], const double (&b1)[2],
                     const double (&b2)[2], double& x, double& y);
// The angle in radians, 0 to 2 pi, turning from the direction corner->a to
// the direction corner->b; 2 pi when a or b lies on the corner.
void angleAtCorner2D(const double (&a)[2], const double (&b)[2], const double (&corner)[2],
                     double& angle);
// x minus the remainder of x / y (a multiple of y, towards 0).
void floorToMultiple(double& x, double y);
bool collinear3(double x1, double y1, double x2, double y2, double x3, double y3);

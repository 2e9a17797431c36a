#pragma once
// Elliptic boundary edges of hatches as chains of points on the ellipse:
// one piece per 6 degrees of parameter angle, at least 10 pieces.

inline constexpr int kEllipseChainPoints = 61;

// The points of the ellipse arc (centre, start and end relative to the
// centre in the ellipse's own axes, radii a and b, the major axis turned by
// rotation radians) into points; count their number. 1 when the arc is a
// full ellipse, else 0.
int rdwg_segment_ellipse_arc(const double (&centre)[2], const double (&start)[2],
                             const double (&end)[2], double a, double b, double rotation,
                             double (&points)[kEllipseChainPoints][2], int& count);
// The sweep from start to end, 0 to 2 pi (2 pi when they are the same).
double rdwg_ellipse_sweep(const double (&start)[2], const double (&end)[2], double a, double b);
// The parameter angle of a point: arccos(x / a), negated when y < 0.
double rdwg_ellipse_param(double a, const double (&point)[2]);
// The point at angle on the circle about (cx, cy).
void rdwg_circle_point(double cx, double cy, double radius, double angle, double (&point)[2]);

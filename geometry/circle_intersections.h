#pragma once
// Intersections of a straight line with a stored circle, arc, ellipse or
// elliptical arc, in the plane of that entity (transformation 1 maps its plane
// onto the drawing plane), and the angles of points on an arc measured from
// its start. Results: x[0..1], y[0..1]; status 0 done, 1 the line misses the
// entity or the data are degenerate.

// keep nonzero reuses the entity prepared by the previous call (its sweep is
// then not written).
void Intersect_Segment_Circle_Entity(double x1, double y1, double z1, double x2, double y2,
                                     double z2, int entity, int keep, double* x, double* y,
                                     double& t1, double& t2, double& sweep, double& alpha1,
                                     double& alpha2, int& status);
// An angle of -999 marks a crossing outside the arc.
void Intersect_Segment_Arc_Entity(double x1, double y1, double z1, double x2, double y2, double z2,
                                  int entity, double* x, double* y, double& t1, double& t2,
                                  double& alpha1, double& alpha2, int& status);
// Plane points; status in: a negative value suppresses messages 134 / 135.
void Intersect_Line_Circle_Entity(double x1, double y1, double x2, double y2, int entity,
                                  int& status, double* x, double* y);
void Arc_Angle_Of_Point(double px, double py, double pz, int entity, double& sweep, double& alpha,
                        int& full, int& status);
// Lets the user point at a line and a circle (numbers of 0 are picked) and
// gives their intersections; key 4 when the line is off the circle's plane or
// misses it.
void Pick_Line_Circle_Intersection(double& wx, double& wy, double& wz, int& line, int& circle,
                                   double* x, double* y, int& byPosition, int& key, double& planeZ);

namespace yv {
inline constexpr double kOutsideArc = -999.0;
}  // namespace yv

#pragma once
// What the drawing commands show while the pointer moves: the drag echoes of
// the point constructions and of the curves, and the angle steps of the
// cursor constraint.

// Echo of the point construction commands (echo modes 11 to 14).
void Echo_Point_Construction(double x, double y, double z);
// Echo of the curve commands (echo mode 33).
void Echo_Curve(double x, double y, double z);
// Turns the direction base -> point to the nearest multiple of the increment
// (degrees) from the reference direction (radians), keeping the distance; the
// point changes in place. A non-zero echo shows the snapped angle, relative to
// the reference, in degrees.
void Snap_Angle_Increment(double bx, double by, double& px, double& py, double increment,
                          double reference, int echo);

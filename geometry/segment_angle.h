#pragma once
// Directions and coincidence of points in the plane of the view, as the
// boundary tracing of programs measures them.

// The direction from (x1, y1) to (x2, y2), counter-clockwise from +y in
// 0 .. 2 pi: up 0, left pi/2, down pi, right 3 pi/2. Within 0.001 of the
// vertical it is 0 going up and pi otherwise (also for coincident points:
// 0 when they are the same point).
double Segment_Angle_2D(double x1, double y1, double x2, double y2);
// True when the two points lie closer than 0.01.
bool Points_Coincide_2D(double x1, double y1, double x2, double y2);

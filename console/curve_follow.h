#pragma once
// Points along curves and lines for the motion of animated symbols.

// The point of curve `curve` whose distance from the centre is `distance`;
// of several, the one nearest to the guess in the x-y plane (guess in, the
// point out). status 1 when the curve has no such point.
void Follow_Curve_Point(const double* centre, double distance, int curve, double* guess,
                        int& status);
// Sets up, from the line's two end points and a curve of the drawing just
// loaded, the transformation under which that drawing is placed at (x, y,
// z); status 1 when the points fall outside the allowed range.
void Line_Transform_Setup(int line, int curve, double x, double y, double z, int& status);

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

// The placement Line_Transform_Setup made: the loaded drawing turned about
// z so that its curve's first-to-last direction runs along the line (from
// its first end to its second; the line's number may come negated, as a
// line reference) and moved so that the curve's first point lies at (x, y,
// z). matrix maps the drawing's points (row by row, translation in the
// last column).
struct Line_Placement_Record {
  int on = 0;
  double matrix[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
};
extern Line_Placement_Record Line_Placement;

// Puts the points from firstPoint to the last under the placement set up
// just before (a drawing just loaded to be shown along a line), once.
void Apply_Line_Placement(int firstPoint);

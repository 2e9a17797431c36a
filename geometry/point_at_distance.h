#pragma once
// A position a given distance from one stored point towards another.

// The point at `distance` from point `first` towards point `second` (a
// negative distance lies behind the first point). When the two points
// coincide there is no direction and the first point is given.
void Point_At_Distance(int first, int second, double distance, double& x, double& y, double& z);

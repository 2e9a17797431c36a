#pragma once
// Length and area of a circle, arc or ellipse record, as the enquiries and
// the bill of materials measure them.

// length = r * |a| * q (r the radius centre-start, a the sweep, a full turn
// when the sweep reads below 1e-20, q the axis ratio); area = pi * r^2 * q
// for a full turn of axis ratio exactly 1, else 0.
void Circle_Length_Area(int n, double& length, double& area);

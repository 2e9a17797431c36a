#pragma once
// The box of a whole circle as an extents block (x max, x min, y max, y min,
// z max, z min), at height z.
void Circle_Box(double cx, double cy, double r, double* extents, double z);

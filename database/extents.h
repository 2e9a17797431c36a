#pragma once
// Extents blocks: six doubles x max, x min, y max, y min, z max, z min.

// Widens the block by one point.
void Extend_Extents_3D(double* extents, double x, double y, double z);

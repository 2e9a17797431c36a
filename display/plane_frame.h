#pragma once
// The frame of the plane through three points (x1, y1, z1 .. x3, y3, z3):
// three results, and failed 1 when a direction is shorter than 1e-20 or the
// points lie in one line (the results then 0), else 0.
void Plane_Frame_From_Points(const double (&points)[9], double& first, double& second,
                             double& third, int& failed);

#pragma once
// The automatic hand's way in: where it starts when it moves in to a point
// (Show_Auto_Hand itself is declared with the other playback services).

// The quadrant (1 to 4, counter-clockwise from the right and up) the hand
// comes from, turned away from the window edge that the point is near (u,
// v: the point's place in the window, 0 to 1).
int Auto_Hand_Quadrant(int q, double u, double v);
// The start point for the point (x, y, z) from two random numbers in
// [0, 1): the angle within the quadrant and the quadrant; the distance is
// the larger of the start offset's two window fractions.
void Auto_Hand_Start(double x, double y, double z, double r1, double r2, double& sx, double& sy,
                     double& sz);

#pragma once
// Taking the user's input for a plane or a compound surface or solid and
// storing it as one plane entity whose chain holds the generator's words.

// Builds entities of the kind in Compound_Kind_Pending one after the other
// until the user cancels (Surface > Add).
void Add_Compound_Surface();
// One sweep (kind 82) or screw thread (84) along a path curve with the
// cross-section of a plain plane; result is the new plane (unchanged when
// nothing was stored).
void Kirn_Add_Sweep(int& kind, int& curve, int& shape, int& result);
// The point at distance r from point a, perpendicular to the segment a-b.
void Radius_Point_From_Segment(int a, int b, double r, double& x, double& y, double& z);

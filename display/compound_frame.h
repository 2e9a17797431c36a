#pragma once
// What every compound generator shares: the facet vertices it fills, their
// normals, and the defining point a generator rewrites while an entity is
// being built.

// Vertex i of Facet_Vertex_List takes the point's three coordinates and code.
void Put_Facet_Vertex(int i, const double* point, double code);
// The normal of vertex i: the unit direction from `from` to `to`.
void Put_Vertex_Normal(int i, const double* from, const double* to);
// k 0: nothing. Otherwise stores (x, y, z) as a point, widens extents (six
// reals) by it and makes it the k-th word of plane n's chain.
void Replace_Plane_Point(int n, double x, double y, double z, double* extents, int k);
// The chords of a full turn for facet counts (Segment_Count cut to 72), and
// the count as the settings give it for drawing.
int Facet_Segment_Count();
